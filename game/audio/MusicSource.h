// The level screen's music: a looping slice of the track in the middle of the list, faded in,
// faded out and swapped when the list moves, faded over each loop point; the book music; the
// one-time satellite cue (which locks MusicManager until Reset) and the book's sounds. Loads
// the slices one after another when it is created, so the screen stays responsive. One per
// level scene. Plays through MusicManager, so nothing is heard while the music is off.
//
// Scene data: {"type": "MusicSource", "paperClip": "Sound/Effect/paper",
//              "closeBookClip": "Sound/Effect/close_book", "getStarClip": "Sound/Effect/star"}
// The book music is the clip of the scene's "Audio Source".
#pragma once

#include <memory>
#include <vector>

#include "TimedRepeats.h"
#include "engine/audio/AudioClip.h"
#include "engine/core/SingleInstance.h"

namespace floe {

class MusicSource : public SingleInstance<MusicSource> {
public:
    static constexpr const char* INSTANCE_NAME = "MusicSource";
    static constexpr const char* SATELLITE = "Sound/satellite";
    static constexpr const char* SLICE_PREFIX = "Sound/MusicSlice/bg";
    static constexpr const char* SLICE_SUFFIX = "_slice";
    // The current list position, LEVEL_ITEM_INDEX.
    static constexpr int CURRENT = -1;

    void Load(FieldReader& fields) override;
    void Awake() override;
    void Update() override;

    // Plays slice `index` (CURRENT: the stored list position; LEVEL_NUM: the book music)
    // looping and fades it in over 0.5 s; nothing before every slice is loaded.
    void PlayVolumeUp(int index);
    // Fades out over 0.25 s, then plays the slice of the position current by then.
    void PlayVolumeDown();
    // The same fade, staying silent.
    void PlayVolumeDownClose();
    // The satellite cue, quietly (0.01 rising to about 0.2); locks MusicManager.
    void PlaySatellite();
    // Lifts the satellite cue's lock.
    void Reset();
    void PlayCloseBook();
    void PlayPaper();
    void PlayGetStar();

    // Where a slice path names track `index` (0-based): "Sound/MusicSlice/bg" + (index + 1) + "_slice".
    static std::string SlicePath(int index);

    std::vector<std::shared_ptr<AudioClip>> musicSlice;  // level-list order, then the book music
    bool hasMusicSlice = false;
    std::shared_ptr<AudioClip> clipSatellite;
    std::shared_ptr<AudioClip> paperClip, closeBookClip, getStarClip;
    bool isVolumeChanging = false;  // a loop fade runs
    float volume = 0;               // the last volume a ramp step reached

private:
    void FadeOut(bool thenPlay);
    void PlayOnce(const std::shared_ptr<AudioClip>& clip);

    TimedRepeats repeats{*this};
};

}  // namespace floe
