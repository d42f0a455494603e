"""Reading and writing the gettext files of the string tables.

Each language is one PO file: msgctxt names the string table ("common", "holidays", ...),
msgid is the key the code looks up (its English text, or a symbolic key such as "NoEmail"),
msgstr the text shown. Texts with counts are ICU message patterns
("{days, plural, one {# day} other {# days}}"): the pattern itself is the msgstr, because the
application formats it with ICU, which knows every language's plural categories. A language that
covers only some screens names them in the header field X-Pocketkit-Screens; every other screen
then shows in English as a whole.
"""

import re

SCREENS_FIELD = "X-Pocketkit-Screens"

# The gettext plural header of each language (used by translators' tools for their own plural
# entries; the application's plural texts are ICU patterns) and the ICU plural categories the
# language's patterns may use.
LANGUAGES = {
    "en": ("English", "nplurals=2; plural=(n != 1);", "one, other"),
    "de": ("German", "nplurals=2; plural=(n != 1);", "one, other"),
    "es": ("Spanish", "nplurals=2; plural=(n != 1);", "one, many, other"),
    "fr": ("French", "nplurals=2; plural=(n > 1);", "one, many, other"),
    "it": ("Italian", "nplurals=2; plural=(n != 1);", "one, many, other"),
    "ko": ("Korean", "nplurals=1; plural=0;", "other"),
}
DEFAULT_LANGUAGE = (None, "nplurals=2; plural=(n != 1);", "one, other")


class Entry:
    def __init__(self, context, msgid, msgstr="", comments=None, references=None, flags=None):
        self.context = context
        self.msgid = msgid
        self.msgstr = msgstr
        self.comments = list(comments or [])  # extracted comments ("#. ")
        self.references = list(references or [])  # "#: " source files
        self.flags = list(flags or [])  # "#, " flags
        self.translator_comments = []  # "# " lines, kept as written

    @property
    def key(self):
        return (self.context, self.msgid)


class Catalog:
    def __init__(self, header=None, entries=None, header_comments=None):
        self.header = header or {}  # field -> value, in order
        self.entries = entries or []
        self.header_comments = header_comments or []

    def find(self, context, msgid):
        for e in self.entries:
            if e.context == context and e.msgid == msgid:
                return e
        return None


class PoError(Exception):
    pass


def unescape(text, where):
    out = []
    i = 0
    while i < len(text):
        c = text[i]
        if c != "\\":
            out.append(c)
            i += 1
            continue
        if i + 1 >= len(text):
            raise PoError(f"{where}: a string ends in a backslash")
        n = text[i + 1]
        mapped = {"n": "\n", "t": "\t", "r": "\r", '"': '"', "\\": "\\", "a": "\a", "b": "\b",
                  "f": "\f", "v": "\v"}.get(n)
        if mapped is None:
            raise PoError(f"{where}: unknown escape \\{n}")
        out.append(mapped)
        i += 2
    return "".join(out)


def escape(text):
    return (text.replace("\\", "\\\\").replace('"', '\\"').replace("\n", "\\n")
            .replace("\t", "\\t").replace("\r", "\\r"))


_STRING = re.compile(r'^"((?:[^"\\]|\\.)*)"\s*$')
_KEYWORD = re.compile(r'^(msgctxt|msgid_plural|msgid|msgstr(?:\[(\d+)\])?)\s+(".*)$')


def parse(text, name="<po>"):
    """Parses a PO file. Obsolete entries (#~) are dropped; fuzzy entries are kept with their
    flag, so that callers decide (the build leaves them out, as msgfmt does)."""
    entries = []
    header = {}
    header_comments = []
    cur = None
    field = None
    seen_header = False

    def new_entry():
        return {"comments": [], "references": [], "flags": [], "translator": [], "msgctxt": None,
                "msgid": None, "msgid_plural": None, "msgstr": {}, "line": 0}

    def finish(e):
        nonlocal seen_header
        if e is None or e["msgid"] is None:
            return
        msgstr = e["msgstr"].get(0, "")
        if e["msgid"] == "" and e["msgctxt"] is None:
            if seen_header:
                raise PoError(f"{name}:{e['line']}: a second header")
            seen_header = True
            header_comments.extend(e["translator"])
            for line in msgstr.split("\n"):
                if ":" in line:
                    k, v = line.split(":", 1)
                    header[k.strip()] = v.strip()
            return
        if e["msgctxt"] is None:
            raise PoError(f"{name}:{e['line']}: an entry without msgctxt (the string table)")
        if e["msgid_plural"] is not None:
            raise PoError(f"{name}:{e['line']}: gettext plural entries are not used; write an ICU "
                          "plural pattern in msgstr")
        entry = Entry(e["msgctxt"], e["msgid"], msgstr, e["comments"], e["references"], e["flags"])
        entry.translator_comments = e["translator"]
        entries.append(entry)

    for lineno, raw in enumerate(text.splitlines(), 1):
        line = raw.strip()
        where = f"{name}:{lineno}"
        if not line:
            continue
        if line.startswith("#~") or line.startswith("#|"):
            continue
        if line.startswith("#"):
            if cur is not None and cur["msgid"] is not None:
                finish(cur)
                cur = None
            if cur is None:
                cur = new_entry()
                cur["line"] = lineno
            if line.startswith("#."):
                cur["comments"].append(line[2:].strip())
            elif line.startswith("#:"):
                cur["references"].extend(line[2:].split())
            elif line.startswith("#,"):
                cur["flags"].extend(f.strip() for f in line[2:].split(",") if f.strip())
            else:
                cur["translator"].append(raw[1:].lstrip(" ") if raw.startswith("# ") else raw[1:])
            continue
        m = _KEYWORD.match(line)
        if m:
            keyword, index, rest = m.group(1), m.group(2), m.group(3)
            if keyword in ("msgctxt", "msgid") and cur is not None and cur["msgid"] is not None and (
                    keyword == "msgctxt" or cur["msgstr"]):
                finish(cur)
                cur = None
            if cur is None:
                cur = new_entry()
                cur["line"] = lineno
            sm = _STRING.match(rest)
            if not sm:
                raise PoError(f"{where}: expected a quoted string")
            value = unescape(sm.group(1), where)
            if keyword.startswith("msgstr"):
                field = ("msgstr", int(index) if index is not None else 0)
                cur["msgstr"][field[1]] = value
            else:
                field = (keyword, None)
                cur[keyword] = value
            continue
        sm = _STRING.match(line)
        if sm and cur is not None and field is not None:
            value = unescape(sm.group(1), where)
            if field[0] == "msgstr":
                cur["msgstr"][field[1]] += value
            else:
                cur[field[0]] = (cur[field[0]] or "") + value
            continue
        raise PoError(f"{where}: cannot read this line")
    finish(cur)
    return Catalog(header, entries, header_comments)


def read(path):
    with open(path, encoding="utf-8") as f:
        return parse(f.read(), str(path))


def _string_lines(keyword, value):
    # Texts with line breaks are written one line per break, as gettext's own tools do.
    if "\n" in value[:-1]:
        parts = value.split("\n")
        pieces = [p + "\n" for p in parts[:-1]] + ([parts[-1]] if parts[-1] else [])
        return [f'{keyword} ""'] + [f'"{escape(p)}"' for p in pieces]
    return [f'{keyword} "{escape(value)}"']


def format_catalog(catalog):
    lines = []
    for c in catalog.header_comments:
        lines.append(f"# {c}".rstrip())
    lines.append('msgid ""')
    lines.append('msgstr ""')
    for k, v in catalog.header.items():
        lines.append(f'"{escape(f"{k}: {v}")}\\n"')
    for e in catalog.entries:
        lines.append("")
        for c in e.translator_comments:
            lines.append(f"# {c}".rstrip())
        for c in e.comments:
            lines.append(f"#. {c}")
        if e.references:
            lines.append("#: " + " ".join(e.references))
        if e.flags:
            lines.append("#, " + ", ".join(e.flags))
        lines.extend(_string_lines("msgctxt", e.context))
        lines.extend(_string_lines("msgid", e.msgid))
        lines.extend(_string_lines("msgstr", e.msgstr))
    return "\n".join(lines) + "\n"


def header_for(language, revision_date, template=False):
    name, plural, _ = LANGUAGES.get(language, DEFAULT_LANGUAGE)
    header = {
        "Project-Id-Version": "Pocketkit",
        "Report-Msgid-Bugs-To": "support@pocketkit.org",
        "PO-Revision-Date": revision_date,
        "Last-Translator": "Pocketkit translators <support@pocketkit.org>",
        "Language-Team": f"{name or language} <support@pocketkit.org>",
        "Language": language,
        "MIME-Version": "1.0",
        "Content-Type": "text/plain; charset=UTF-8",
        "Content-Transfer-Encoding": "8bit",
        "Plural-Forms": plural,
    }
    if template:
        for k in ("Last-Translator", "Language-Team", "Language", "Plural-Forms"):
            del header[k]
    return header


def is_icu_plural(text):
    return re.search(r"\{\s*\w+\s*,\s*(plural|selectordinal|select)\s*,", text) is not None


def plural_comment(language):
    categories = LANGUAGES.get(language, DEFAULT_LANGUAGE)[2]
    return (f"ICU plural pattern: keep the braces and the names before \"plural\"; "
            f"translate each case ({categories}; \"other\" is required, # is the number)")


def pattern_arguments(text):
    """The argument names of an ICU message pattern ({name} or {name, type, ...}), or None when
    its braces do not balance."""
    names = set()
    depth = 0
    quoted = False
    i = 0
    while i < len(text):
        c = text[i]
        if c == "'":
            # '' is a literal apostrophe; '{ starts quoted text up to the next apostrophe.
            if i + 1 < len(text) and text[i + 1] == "'":
                i += 2
                continue
            if quoted or (i + 1 < len(text) and text[i + 1] in "{}#|"):
                quoted = not quoted
            i += 1
            continue
        if quoted:
            i += 1
            continue
        if c == "{":
            m = re.match(r"\{\s*([A-Za-z_]\w*)\s*(?=[,}])", text[i:])
            if m:
                names.add(m.group(1))
            depth += 1
        elif c == "}":
            depth -= 1
            if depth < 0:
                return None
        i += 1
    return names if depth == 0 else None
