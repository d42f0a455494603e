import QtQuick
import Pocketkit.Units

// The converter's category wheel, on the back of the wheel area: a row per category with its
// icon; stopping on one picks that category.
UnitWheel {
    id: wheel
    required property UnitConverterViewControllerV2 controller
    objectName: "unitCategoryWheel"
    fontSize: 24
    rows: wheel.controller.categoryRows
    onPicked: (index) => wheel.controller.selectCategory(index)
}
