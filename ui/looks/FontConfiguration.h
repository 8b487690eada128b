// The system's and the user's font configuration, read before the application object so
// that Qt finds it ready.
#pragma once

struct _FcConfig;

namespace skyvarna {

/// Reads the font configuration as fontconfig itself would (FONTCONFIG_FILE, the system's
/// fonts.conf and everything it includes, the user's files among them) and the fonts it
/// names, but leaves out the descriptions of the configuration files that are installed
/// and not used, which fontconfig reads only to list them. Gives nothing when the
/// configuration cannot be read or names no cache folder; fontconfig then falls back in
/// its own way. The caller owns the result (FcConfigDestroy).
_FcConfig* readFontConfiguration();

/// Makes readFontConfiguration()'s result fontconfig's current configuration, before Qt
/// asks for one. Called once, before the application object; without a result it leaves
/// fontconfig to load its configuration itself.
void useFontConfiguration();

} // namespace skyvarna
