/*
 * Shares clips by path and rate and decodes them on the worker or on the calling thread. Load
 * finds or creates the clip under the mutex, which guards cache, queue and stopping, then decodes
 * outside it so that other loads can go on. Claim settles who decodes when both threads could, and
 * Finish or Fail on the clip releases those waiting.
 */
#include "AudioClipLoader.h"

#include <algorithm>

#include "OggDecoder.h"
#include "engine/core/Log.h"
#include "engine/core/Resources.h"

namespace floe {

AudioClipLoader& AudioClipLoader::Global() {
    static AudioClipLoader loader;
    return loader;
}

AudioClipLoader::AudioClipLoader() {
    // The worker may still log while this is destroyed at exit: make sure the log's own state
    // was built first, so it is torn down after us.
    LogCapture touch;
}

AudioClipLoader::~AudioClipLoader() {
    {
        std::lock_guard lock(mutex);
        // Set under the mutex so the worker cannot miss it between testing its condition and going
        // to sleep.
        stopping = true;
    }
    wake.notify_all();
    if (worker.joinable()) worker.join();
}

std::shared_ptr<AudioClip> AudioClipLoader::Load(std::string_view resourcePath, int rate, bool async) {
    std::string key = std::string(resourcePath) + "@" + std::to_string(rate);
    std::shared_ptr<AudioClip> clip;
    Job job;
    {
        std::lock_guard lock(mutex);
        auto found = cache.find(key);
        // The cache holds weak pointers, so a clip that everyone has dropped gives null here and
        // is loaded anew.
        if (found != cache.end()) clip = found->second.lock();
        if (clip) {
            // A synchronous load does not queue behind other clips: it takes its job back.
            if (!async) {
                auto queued = std::find_if(queue.begin(), queue.end(), [&](const Job& j) { return j.clip == clip; });
                // Once out of the queue, the job is this thread's to decode. If it was not queued,
                // job stays empty and the Wait below covers a decode already running.
                if (queued != queue.end()) {
                    job = std::move(*queued);
                    queue.erase(queued);
                }
            }
        } else {
            // Expired entries are swept when a new clip is added, so the map does not keep growing
            // with paths no longer used.
            std::erase_if(cache, [](const auto& entry) { return entry.second.expired(); });
            auto file = Resources::Find(resourcePath, ResourceKind::SOUND);
            std::string name = file ? file->stem().string() : std::filesystem::path(resourcePath).filename().string();
            clip = std::make_shared<AudioClip>(std::string(resourcePath), name);
            cache[key] = clip;
            if (!file) {
                clip->Claim();
                std::string message =
                    "sound \"" + std::string(resourcePath) + "\" not found under " + Resources::Root().string();
                Log::Error(message);
                clip->Fail(message);
                return clip;
            }
            job = {clip, *file, rate};
            if (async) {
                queue.push_back(std::move(job));
                // Emptied so that this thread skips the decode below and returns at once.
                job = {};
                if (!worker.joinable()) worker = std::thread([this] { Work(); });
                wake.notify_one();
            }
        }
    }
    // Decode here if nobody has started on it; otherwise wait for whoever has.
    if (job.clip && job.clip->Claim()) Decode(job);
    if (!async) clip->Wait();
    return clip;
}

void AudioClipLoader::Decode(const Job& job) {
    auto decoded = OggDecoder::DecodeFile(job.file, job.rate);
    if (!decoded) {
        std::string message =
            "sound \"" + job.clip->Path() + "\" (" + job.file.string() + "): " + decoded.ErrorMessage();
        Log::Error(message);
        job.clip->Fail(message);
        return;
    }
    job.clip->Finish(std::move(decoded->samples), decoded->channels, decoded->frequency);
}

void AudioClipLoader::Work() {
    for (;;) {
        Job job;
        {
            std::unique_lock lock(mutex);
            wake.wait(lock, [this] { return stopping || !queue.empty(); });
            // Tested before the queue is read, so jobs still waiting at exit are dropped rather
            // than decoded.
            if (stopping) return;
            job = std::move(queue.front());
            queue.pop_front();
        }
        if (job.clip->Claim()) Decode(job);
    }
}

}  // namespace floe
