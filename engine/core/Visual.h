// Something drawn with a colour and a picture (sprites, interface pictures, texts), so clips
// can animate colour, alpha and picture without knowing which kind it is.
#pragma once

#include <string>

#include "Math.h"

namespace floe {

class Visual {
public:
    virtual ~Visual() = default;
    virtual Color GetColor() const = 0;
    virtual void SetColor(Color color) = 0;
    // A picture by resource path ("Pictures/Game/star"); kinds without pictures ignore it.
    virtual void SetPicture(const std::string& resourcePath) { (void)resourcePath; }
};

}  // namespace floe
