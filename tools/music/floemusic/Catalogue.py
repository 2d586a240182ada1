"""Every piece the game ships and where its rendered file goes (resource path = file path under data/ minus .ogg)."""

import importlib

TRACKS = [f"bg{i}" for i in range(1, 9) if __import__("os").path.exists(__import__("os").path.join(__import__("os").path.dirname(__file__), "tracks", f"bg{i}.py"))]


def TrackModule(name):
    return importlib.import_module(f"floemusic.tracks.{name}")


def MainPath(name):
    return f"Sound/MainBG/{name}.ogg"


def SlicePath(name):
    return f"Sound/MusicSlice/{name}_slice.ogg"
