/*
 * Runs a calibration around the flag `running`: Begin starts the click track and empties the taps,
 * Update records tap times until the clip stops, and Finish turns them into an offset held in
 * `measured`. Only Done writes that offset to the preferences. Tap times have the current offset
 * added back, so the result replaces the old offset and is not a correction to it.
 */
#include "AudioCalibration.h"

#include "ScreenParts.h"

#include <cmath>
#include <string>

#include "engine/audio/AudioModule.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/input/Input.h"
#include "game/audio/ClickTrack.h"
#include "game/audio/StoredOutputOffset.h"
#include "game/store/PrefsManager.h"
#include "game/text/Language.h"

namespace floe {

using ScreenParts::SetText;
namespace {

constexpr float PULSE_SCALE = 0.6f;     // the marker's growth on a beat
constexpr double PULSE_SECONDS = 0.08;  // how fast it shrinks back

const LanguageConfig& Texts() { return Language::Instance()->GetLanguageConfig(); }

// Several touches or keys that go down in the same frame count as one tap.
bool TappedThisFrame() {
    for (int i = 0; i < Input::TouchCount(); ++i)
        if (Input::GetTouch(i).phase == TouchPhase::BEGAN) return true;
    for (int k = 0; k < int(Key::COUNT); ++k)
        if (Key(k) != Key::ESCAPE && Input::KeyDown(Key(k))) return true;
    return false;
}

std::string Milliseconds(double seconds) {
    // Rounded to whole milliseconds; to_string brings the minus sign, so only the plus is added:
    // 0.0123 gives "+12 ms", -0.02 gives "-20 ms" and zero "+0 ms".
    const long ms = std::lround(seconds * 1000);
    return (ms >= 0 ? "+" : "") + std::to_string(ms) + " ms";
}

}  // namespace

void AudioCalibration::Awake() {
    panel = ScreenParts::Child(&Object(), "Panel");
    marker = ScreenParts::Child(panel, "Marker");
    clicks = Object().GetComponent<AudioSource>();
    if (!clicks) Log::Error("AudioCalibration: no AudioSource on \"" + Object().Name() + "\"");
}

// The texts are set at every opening, which also replaces the last run's result with the offset
// now in force.
void AudioCalibration::OnEnable() {
    const LanguageConfig& texts = Texts();
    SetText(panel, "Title", texts.calibration_title);
    SetText(panel, "Instructions", texts.calibration_instructions);
    SetText(panel, "Start/Text", texts.calibration_start);
    SetText(panel, "Done/Text", texts.calibration_done);
    SetText(panel, "Cancel/Text", texts.cancel);
    const AudioModule* audio = AudioModule::Find();
    // The audio module's own setting comes first, as it can differ from the stored value while
    // FLOE_AUDIO_OFFSET_MS holds.
    ShowOffset(audio ? audio->Settings().outputOffset : PrefsManager::GetAudioOutputOffset(), "");
    // A negative time lies before the first beat, so the marker goes to its resting size.
    Pulse(-1);
}

void AudioCalibration::Open() { Object().SetActive(true); }

void AudioCalibration::Begin() {
    AudioModule* audio = AudioModule::Find();
    if (!clicks || !audio) {
        Log::Warning("AudioCalibration: no sound to calibrate against");
        return;
    }
    clicks->SetClip(ClickTrack::MakeClip(audio->SampleRate()));
    // Update takes the end of playback as the end of the run, so a looping clip would never
    // finish.
    clicks->SetLoop(false);
    clicks->Play();
    taps.clear();
    measured.reset();
    running = true;
    SetText(panel, "Instructions", Texts().calibration_listen);
    SetText(panel, "Result", "");
}

void AudioCalibration::Update() {
    if (!running) return;
    AudioModule* audio = AudioModule::Find();
    // Losing the audio module also ends the run, and the taps gathered so far are still measured.
    if (!clicks->IsPlaying() || !audio) {
        Finish();
        return;
    }
    // HeardTime has the current offset taken off already; the measurement wants the clock's own time.
    const double heard = clicks->HeardTime() + audio->OutputOffset();
    // A tap gets the time read in this frame, so it is no finer than the frame rate.
    if (TappedThisFrame()) taps.push_back(heard);
    Pulse(heard);
    if (heard >= ClickTrack::BeatTime(ClickTrack::LEAD_IN_BEATS) - ClickTrack::BEAT / 2)
        SetText(panel, "Instructions", Texts().calibration_tap);
}

void AudioCalibration::Pulse(double heard) {
    if (!marker) return;
    // The first beat comes one BEAT into the clip, hence the minus one: at 2.5 beats the floor is
    // 2 and the index 1.
    const int beat = int(std::floor(heard / ClickTrack::BEAT)) - 1;  // the last beat heard
    float scale = 1;
    // Outside the track's beats the scale stays 1. On a beat it is 1.6, and 0.08 seconds later
    // about 1.22, since the growth has fallen to 0.6 / e.
    if (beat >= 0 && beat < ClickTrack::LEAD_IN_BEATS + ClickTrack::COUNTED_BEATS)
        scale += PULSE_SCALE * float(std::exp(-(heard - ClickTrack::BeatTime(beat)) / PULSE_SECONDS));
    marker->GetTransform().localScale = {scale, scale, 1};
}

void AudioCalibration::Finish() {
    running = false;
    Pulse(-1);
    OffsetCalibration::Result result = OffsetCalibration::Measure(taps, ClickTrack::CountedBeats(), ClickTrack::BEAT);
    const LanguageConfig& texts = Texts();
    SetText(panel, "Instructions", texts.calibration_instructions);
    // Returns with `measured` still empty, so Done after such a run closes the panel and stores
    // nothing.
    if (result.outcome == OffsetCalibration::Outcome::TOO_FEW_TAPS) {
        SetText(panel, "Result", texts.calibration_too_few);
        return;
    }
    measured = result;
    const std::string clamped =
        result.outcome == OffsetCalibration::Outcome::CLAMPED ? texts.calibration_clamped + " " : "";
    ShowOffset(result.offset, clamped + texts.calibration_saved);
}

void AudioCalibration::ShowOffset(double seconds, const std::string& note) {
    SetText(panel, "Result", Milliseconds(seconds) + (note.empty() ? "" : "\n" + note));
}

void AudioCalibration::Done() {
    if (measured) {
        // Stored before Apply, which hands the stored offset to the module; Apply returning false
        // means the launch's own setting stays in force.
        PrefsManager::SetAudioOutputOffset(measured->offset);
        AudioModule* audio = AudioModule::Find();
        if (audio && !StoredOutputOffset::Apply(*audio))
            Log::Info("AudioCalibration: stored; FLOE_AUDIO_OFFSET_MS holds for this launch");
    }
    Close();
}

void AudioCalibration::Cancel() { Close(); }

void AudioCalibration::Close() {
    if (running && clicks) clicks->Stop();
    // Reset so that an abandoned run does not carry on into Finish when the panel is next opened.
    running = false;
    measured.reset();
    Object().SetActive(false);
}

}  // namespace floe
