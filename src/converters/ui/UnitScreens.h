#pragma once

namespace pk {

// The unit converter's stops in the screenshot tour.
void registerUnitsTour();

}  // namespace pk
