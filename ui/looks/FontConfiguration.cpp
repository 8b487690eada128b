// Reading the font configuration once, without the unused files' descriptions.
#include "ui/looks/FontConfiguration.h"

#include <fontconfig/fontconfig.h>

namespace skyvarna {

namespace {

bool namesCacheFolder(FcConfig* config)
{
    FcStrList* folders = FcConfigGetCacheDirs(config);
    const bool named = folders && FcStrListNext(folders);
    FcStrListDone(folders);
    return named;
}

} // namespace

FcConfig* readFontConfiguration()
{
    FcConfig* config = FcConfigCreate();
    if (!config)
        return nullptr;
    // fontconfig's own start-up also parses every file of its folder of available
    // configurations, only to describe them to the programs that list them; that was
    // about a sixth of the program's start-up. It also invents cache folders when the
    // configuration names none: that rare case is left to it.
    if (!FcConfigParseAndLoad(config, nullptr, FcTrue) || !namesCacheFolder(config) ||
        !FcConfigBuildFonts(config)) {
        FcConfigDestroy(config);
        return nullptr;
    }
    return config;
}

void useFontConfiguration()
{
    FcConfig* config = readFontConfiguration();
    if (!config)
        return;
    // The current configuration holds its own reference.
    FcConfigSetCurrent(config);
    FcConfigDestroy(config);
}

} // namespace skyvarna
