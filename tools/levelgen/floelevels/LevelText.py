"""Level files as text: one column per line so that a changed column is a one-line diff."""

import json

from . import Rules

ENTRY_KEYS = ("id", "height", "offsety", "added")


def Entry(kind, height=0, offsety=0, added=""):
    entry = {"id": kind, "height": height}
    if offsety:
        entry["offsety"] = offsety
    if added:
        entry["added"] = added
    return entry


def Format(columns):
    lines = []
    for entries in columns:
        ordered = [{k: e[k] for k in ENTRY_KEYS if k in e} for e in entries]
        lines.append(json.dumps(ordered, ensure_ascii=False, separators=(", ", ": ")))
    return '{"up": [\n' + ",\n".join(lines) + "\n]}\n"


class LevelError(ValueError):
    pass


def Parse(text, label):
    """The columns of a level file; a fault names the file and where it is."""
    try:
        data = json.loads(text)
    except json.JSONDecodeError as error:
        raise LevelError(f"{label}: not valid JSON ({error})") from None
    if not isinstance(data, dict) or not isinstance(data.get("up"), list) or not data["up"]:
        raise LevelError(f"{label}: needs a non-empty array \"up\"")
    columns = data["up"]
    for c, entries in enumerate(columns):
        if not isinstance(entries, list):
            raise LevelError(f"{label}: column {c} is not an array")
        for e, entry in enumerate(entries):
            where = f"{label}: column {c}, entry {e}"
            if not isinstance(entry, dict):
                raise LevelError(f"{where}: is not an object")
            for key in ("id", "height", "offsety"):
                if key in entry and (not isinstance(entry[key], int) or isinstance(entry[key], bool)):
                    raise LevelError(f"{where}: \"{key}\" is not a whole number")
            if "added" in entry and not isinstance(entry["added"], str):
                raise LevelError(f"{where}: \"added\" is not a text")
            if entry.get("id", 0) not in Rules.FILE_KINDS:
                raise LevelError(f"{where}: kind {entry.get('id', 0)} is outside 1 to 14")
    return columns


def Read(path):
    with open(path, encoding="utf-8") as source:
        return Parse(source.read(), path)


def Write(path, columns):
    with open(path, "w", encoding="utf-8") as out:
        out.write(Format(columns))
