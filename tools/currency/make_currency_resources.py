#!/usr/bin/env python3
"""Builds the currency converter's bundled resources from Debian's data packages.

Run once after changing the inputs; the results are committed under resources/:
  allCurrencyCodesData.db   every currency: [code, name, rate per US dollar, rate time, flag]
  currencyIndexLetters.db   the section letters of the Add screen
  currencyDisplayList.db    the Add screen's sections: {letter, currencyCode: [{currencyCode, currencyName}]}
  flags/<flag>.png          one flag picture per currency and per holiday country (60 x 40), and
                            bg_flag_glossy.png
  strings/<lang>/currency.json   the "currency" string table: screen texts and currency names

Inputs: the ISO 4217 list and its translations from the iso-codes package, the flag drawings
of the iso-flags-svg package (public domain), and starting-rates-2024-04-19.tsv beside this
script. Needs python3, a C++ compiler and Qt 6 (Gui, Svg) to draw the flags.

  tools/currency/make_currency_resources.py [--resources DIR]
"""
import argparse
import datetime
import gettext
import json
import os
import plistlib
import subprocess
import sys
import tempfile

HERE = os.path.dirname(os.path.abspath(__file__))
ISO_4217 = "/usr/share/iso-codes/json/iso_4217.json"
FLAG_SVGS = "/usr/share/iso-flags-svg/country-4x3"
LOCALE_DIR = "/usr/share/locale"
RATES = os.path.join(HERE, "starting-rates-2024-04-19.tsv")
# The ECB publishes its reference rates at about 16:00 Central European Summer Time.
RATE_TIME = datetime.datetime(2024, 4, 19, 14, 0, 0)
LANGUAGES = ["en", "de", "es", "it", "ko"]

# Codes in ISO 4217 that are not money a traveller exchanges: test and "no currency" codes,
# bond market units, fund codes and precious metals.
LEFT_OUT = {"XTS", "XXX", "XBA", "XBB", "XBC", "XBD", "XSU", "XUA", "BOV", "CHE", "CHW", "CLF",
            "COU", "MXV", "USN", "UYI", "UYW", "XAU", "XAG", "XPT", "XPD"}

# The holiday countries show their own flag (the Holidays tool, the Dashboard): HolidayCountry.db
# lists them. The Netherlands Antilles, dissolved in 2010, have no drawing and show the globe.
HOLIDAY_COUNTRIES = "HolidayCountry.db"

# Currencies whose code does not start with their country's code, or that several countries
# share: the flag of the union or of the country where the issuing bank sits.
FLAG_OF = {
    "EUR": "eu",                  # European Union
    "XAF": "cm",                  # Bank of Central African States, Yaoundé
    "XOF": "sn",                  # Central Bank of West African States, Dakar
    "XCD": "kn",                  # Eastern Caribbean Central Bank, Basseterre
    "XPF": "pf",                  # French Polynesia, New Caledonia, Wallis and Futuna
    "ANG": "cw",                  # Curaçao and Sint Maarten
    "XDR": "_earth_pernefeldt",   # the IMF's special drawing right: the globe
}
FLAG_NAME = {"_earth_pernefeldt": "world"}

# Screen texts of the "currency" table, by language (English keys show as themselves).
TEXTS = {
    "en": {
        "CurrencyHelp": "Touch an amount to type a new one on the number pad: every other currency follows. "
                        "Touch Add to choose your currencies, and the update button to fetch the latest rates.",
    },
    "de": {
        "CurrencyHelp": "Tippen Sie auf einen Betrag, um ihn einzugeben: alle anderen Währungen folgen. "
                        "Mit „Hinzufügen“ wählen Sie Ihre Währungen, mit der Aktualisieren-Taste holen Sie die neuesten Kurse.",
        "Add Currency": "Währung hinzufügen", "Automatic Rate Update": "Kurse automatisch aktualisieren",
        "There must be at least two currencies selected.": "Es müssen mindestens zwei Währungen ausgewählt sein.",
        "Currency": "Währung", "Re-order or Delete Favorites": "Favoriten ordnen oder löschen",
        "Rate=": "Kurs=", "Updating...": "Aktualisierung...", "Last Update : ": "Letzte Aktualisierung: ",
        "All exchange rates have been updated!": "Alle Wechselkurse sind aktuell!",
        "Update Again": "Erneut aktualisieren",
        "Pocketkit\u2122 was unable to establish a network connection to fulfill your request. Please check your network connection and try again.":
            "Pocketkit\u2122 konnte keine Netzwerkverbindung herstellen. Bitte prüfen Sie Ihre Verbindung und versuchen Sie es erneut.",
        "Pocket Guide": "Taschenhilfe",
    },
    "es": {
        "CurrencyHelp": "Toque un importe para escribir otro: las demás divisas lo siguen. "
                        "Toque Añadir para elegir sus divisas y el botón de actualizar para obtener los últimos tipos.",
        "Add Currency": "Añadir divisa", "Automatic Rate Update": "Actualizar tipos automáticamente",
        "There must be at least two currencies selected.": "Debe haber al menos dos divisas seleccionadas.",
        "Currency": "Divisas", "Re-order or Delete Favorites": "Ordenar o eliminar favoritas",
        "Rate=": "Tipo=", "Updating...": "Actualizando...", "Last Update : ": "Última actualización: ",
        "All exchange rates have been updated!": "¡Todos los tipos de cambio están actualizados!",
        "Update Again": "Actualizar de nuevo",
        "Pocketkit\u2122 was unable to establish a network connection to fulfill your request. Please check your network connection and try again.":
            "Pocketkit\u2122 no pudo establecer una conexión de red. Compruebe su conexión e inténtelo de nuevo.",
        "Pocket Guide": "Guía de bolsillo",
    },
    "it": {
        "CurrencyHelp": "Tocca un importo per inserirne uno nuovo: le altre valute seguono. "
                        "Tocca Aggiungi per scegliere le valute e il pulsante di aggiornamento per i cambi più recenti.",
        "Add Currency": "Aggiungi valuta", "Automatic Rate Update": "Aggiornamento automatico dei cambi",
        "There must be at least two currencies selected.": "Devono essere selezionate almeno due valute.",
        "Currency": "Valuta", "Re-order or Delete Favorites": "Riordina o elimina i preferiti",
        "Rate=": "Cambio=", "Updating...": "Aggiornamento...", "Last Update : ": "Ultimo aggiornamento: ",
        "All exchange rates have been updated!": "Tutti i cambi sono aggiornati!",
        "Update Again": "Aggiorna di nuovo",
        "Pocketkit\u2122 was unable to establish a network connection to fulfill your request. Please check your network connection and try again.":
            "Pocketkit\u2122 non è riuscito a stabilire una connessione di rete. Controlla la connessione e riprova.",
        "Pocket Guide": "Guida tascabile",
    },
    "ko": {
        "CurrencyHelp": "금액을 눌러 새 금액을 입력하면 다른 통화가 모두 따라 바뀝니다. "
                        "추가 버튼으로 통화를 고르고, 업데이트 버튼으로 최신 환율을 받으세요.",
        "Add Currency": "통화 추가", "Automatic Rate Update": "환율 자동 업데이트",
        "There must be at least two currencies selected.": "통화를 두 개 이상 선택해야 합니다.",
        "Currency": "환율", "Re-order or Delete Favorites": "즐겨찾기 순서 변경 또는 삭제",
        "Rate=": "환율=", "Updating...": "업데이트 중...", "Last Update : ": "마지막 업데이트 : ",
        "All exchange rates have been updated!": "모든 환율이 최신입니다!",
        "Update Again": "다시 업데이트",
        "Pocketkit\u2122 was unable to establish a network connection to fulfill your request. Please check your network connection and try again.":
            "Pocketkit\u2122이 네트워크에 연결하지 못했습니다. 네트워크 연결을 확인한 뒤 다시 시도하세요.",
        "Pocket Guide": "포켓 가이드",
    },
}


def read_rates():
    """Units per US dollar for every code of the rates file."""
    rows = {}
    for line in open(RATES, encoding="utf-8"):
        line = line.rstrip("\n")
        if not line or line.startswith("#"):
            continue
        parts = line.split("\t")
        rows[parts[0]] = parts[1:]
    usd_per_eur = float(rows.pop("USD-PER-EUR")[1])
    per_usd = {}

    def rate(code):
        if code in per_usd:
            return per_usd[code]
        kind, value, *rest = rows[code]
        value = float(value)
        if kind in ("ecb", "eur-peg"):
            r = value / usd_per_eur
        elif kind in ("usd-peg", "approx"):
            r = value
        elif kind == "link":
            r = value * rate(rest[0])
        else:
            raise ValueError(f"{code}: unknown kind {kind}")
        per_usd[code] = r
        return r

    for code in rows:
        rate(code)
    per_usd["USD"] = 1.0
    return per_usd


def flag_for(code):
    if code in FLAG_OF:
        return FLAG_OF[code]
    return code[:2].lower()


def render_flags(svgs, out_dir):
    """Draws the flags through a small Qt program compiled on the spot."""
    with tempfile.TemporaryDirectory() as tmp:
        exe = os.path.join(tmp, "render_flags")
        flags = subprocess.check_output(["pkg-config", "--cflags", "--libs", "Qt6Gui", "Qt6Svg"], text=True).split()
        subprocess.check_call(["c++", "-std=c++17", "-fPIC", "-O1", os.path.join(HERE, "render_flags.cpp"), "-o", exe] + flags)
        args = [exe, "60", "40"]
        for name, svg in sorted(svgs.items()):
            args.append(f"{svg}={os.path.join(out_dir, name + '.png')}")
        args += ["--glossy", os.path.join(out_dir, "bg_flag_glossy.png")]
        subprocess.check_call(args)


def write_plist(path, value):
    with open(path, "wb") as f:
        plistlib.dump(value, f, fmt=plistlib.FMT_XML, sort_keys=False)


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("--resources", default=os.path.join(HERE, "..", "..", "resources"))
    parser.add_argument("--no-flags", action="store_true", help="leave the flag pictures as they are")
    args = parser.parse_args()
    res = os.path.abspath(args.resources)

    iso = json.load(open(ISO_4217, encoding="utf-8"))["4217"]
    currencies = sorted((c for c in iso if c["alpha_3"] not in LEFT_OUT), key=lambda c: c["alpha_3"])
    rates = read_rates()
    missing = [c["alpha_3"] for c in currencies if c["alpha_3"] not in rates]
    if missing:
        sys.exit(f"no starting rate for: {' '.join(missing)}")

    records, svgs = [], {}
    for c in currencies:
        code = c["alpha_3"]
        svg_name = flag_for(code)
        svg = os.path.join(FLAG_SVGS, svg_name + ".svg")
        if not os.path.exists(svg):
            sys.exit(f"{code}: no flag drawing {svg}")
        flag = FLAG_NAME.get(svg_name, svg_name)
        svgs[flag] = svg
        records.append([code, c["name"], float(rates[code]), RATE_TIME, flag])
    write_plist(os.path.join(res, "allCurrencyCodesData.db"), records)

    sections = {}
    for c in currencies:
        sections.setdefault(c["alpha_3"][0], []).append({"currencyCode": c["alpha_3"], "currencyName": c["name"]})
    letters = sorted(sections)
    write_plist(os.path.join(res, "currencyIndexLetters.db"), letters)
    write_plist(os.path.join(res, "currencyDisplayList.db"),
                [{"letter": l, "currencyCode": sections[l]} for l in letters])

    for lang in LANGUAGES:
        table = {}
        if lang != "en":
            tr = gettext.translation("iso_4217", localedir=LOCALE_DIR, languages=[lang], fallback=True)
            for c in currencies:
                name = tr.gettext(c["name"])
                if name != c["name"]:
                    table[c["name"]] = name
        table.update(TEXTS[lang])
        folder = os.path.join(res, "strings", lang)
        os.makedirs(folder, exist_ok=True)
        with open(os.path.join(folder, "currency.json"), "w", encoding="utf-8") as f:
            json.dump(dict(sorted(table.items())), f, ensure_ascii=False, indent=1)
            f.write("\n")

    with open(os.path.join(res, HOLIDAY_COUNTRIES), "rb") as f:
        for code, _name in plistlib.load(f):
            svg = os.path.join(FLAG_SVGS, code.lower() + ".svg")
            if os.path.exists(svg):
                svgs.setdefault(code.lower(), svg)

    if not args.no_flags:
        flags_dir = os.path.join(res, "flags")
        os.makedirs(flags_dir, exist_ok=True)
        render_flags(svgs, flags_dir)
    print(f"{len(records)} currencies, {len(letters)} sections, {len(svgs)} flags")


if __name__ == "__main__":
    main()
