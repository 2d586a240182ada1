// The run's energy counter on the data panel: the player's stored energy plus the stars
// gathered in this run, and the columns they were gathered in (sent with the run record).
// A relive takes back the stars gathered beyond the relive column.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "engine/core/SingleInstance.h"

namespace floe {

class Animation;
class Text;

class Energy : public SingleInstance<Energy> {
public:
    static constexpr const char* INSTANCE_NAME = "Energy";

    void Awake() override;

    void ReStart();
    void LightEnergy(int column);
    void Relive(int heroIndex);

    int64_t Number() const { return number; }
    int64_t GainNumber() const { return gainNumber; }
    const std::vector<int>& Positions() const { return positions; }
    // 1234567 -> "1,234,567".
    static std::string Grouped(int64_t value);

private:
    void Show();

    int64_t number = 0;
    int64_t gainNumber = 0;
    std::vector<int> positions;
    Text* text = nullptr;
    Animation* animation = nullptr;
};

}  // namespace floe
