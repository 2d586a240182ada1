"""Every piece the game ships and where its rendered file goes (resource path = file path under data/ minus .ogg)."""

import importlib

TRACKS = [f"bg{i}" for i in range(1, 9)]


def TrackModule(name):
    return importlib.import_module(f"floemusic.tracks.{name}")


# scene music: the start screen's player and the level screen's book and roles player
SCENE_MUSIC = {"start": "Sound/start_music.ogg", "book": "Sound/book_music.ogg"}


def MainPath(name):
    return f"Sound/MainBG/{name}.ogg"


def SlicePath(name):
    return f"Sound/MusicSlice/{name}_slice.ogg"
