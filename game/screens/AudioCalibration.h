// The sound timing panel (template "Setting/Calibration"), opened from the settings. Start
// plays the click track; every tap (any touch or key but Escape) is timed on the playback
// clock before any offset; when the track ends the measured offset is shown. Done keeps it
// (stored, and handed to the audio module unless FLOE_AUDIO_OFFSET_MS holds for the launch)
// and closes the panel; Cancel closes it and keeps nothing.
#pragma once

#include <optional>
#include <vector>

#include "engine/core/Component.h"
#include "game/audio/OffsetCalibration.h"

namespace floe {

class AudioSource;

class AudioCalibration : public Component {
public:
    void Awake() override;
    void OnEnable() override;
    void Update() override;

    void Open();   // the settings' button: shows the panel
    void Begin();  // the "Start" button
    void Done();
    void Cancel();

    bool Running() const { return running; }
    // The last finished run's measurement; nothing before one or after Done/Cancel.
    const std::optional<OffsetCalibration::Result>& Measured() const { return measured; }

private:
    void Finish();
    void Close();
    void ShowOffset(double seconds, const std::string& note);
    void Pulse(double heard);

    GameObject* panel = nullptr;
    GameObject* marker = nullptr;
    AudioSource* clicks = nullptr;
    bool running = false;
    std::vector<double> taps;
    std::optional<OffsetCalibration::Result> measured;
};

}  // namespace floe
