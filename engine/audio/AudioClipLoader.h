// The clip cache and the loader thread behind AudioClip::Load/LoadAsync. Clips are shared by
// path and rate while anyone holds them; one worker decodes queued clips in order, so loading
// never stalls the frame loop. A synchronous load of a queued clip decodes it at once itself.
#pragma once

#include <condition_variable>
#include <deque>
#include <filesystem>
#include <map>
#include <memory>
#include <mutex>
#include <string>
#include <string_view>
#include <thread>

#include "AudioClip.h"

namespace floe {

class AudioClipLoader {
public:
    static AudioClipLoader& Global();
    ~AudioClipLoader();

    std::shared_ptr<AudioClip> Load(std::string_view resourcePath, int rate, bool async);

private:
    struct Job {
        std::shared_ptr<AudioClip> clip;
        std::filesystem::path file;
        int rate;
    };
    AudioClipLoader();
    static void Decode(const Job& job);
    void Work();

    std::mutex mutex;
    std::condition_variable wake;
    std::map<std::string, std::weak_ptr<AudioClip>, std::less<>> cache;
    std::deque<Job> queue;
    std::thread worker;
    bool stopping = false;
};

}  // namespace floe
