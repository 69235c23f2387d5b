#include "core/session.h"

namespace dz {

Session::Session(Edition e)
{
    const EditionInfo& info = editionInfo(e);
    mg_ZaKoga = static_cast<int>(e);
    mg_DefaultLanguage = info.messageLanguage;
    interfaceLanguage = info.interfaceLanguage;
}

} // namespace dz
