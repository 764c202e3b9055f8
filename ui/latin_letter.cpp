#include "ui/latin_letter.h"

#include <QKeyEvent>

#include <cstring>
#include <utility>

namespace ui {

char latinLetter(const QKeyEvent& event)
{
    if (event.key() >= Qt::Key_A && event.key() <= Qt::Key_Z) return static_cast<char>('A' + (event.key() - Qt::Key_A));
    if (event.text().isEmpty() || !event.text().front().isLetter()) return 0;
#ifdef Q_OS_WIN
    // A letter key's virtual key is its Latin letter in every layout.
    const quint32 virtualKey = event.nativeVirtualKey();
    return virtualKey >= 'A' && virtualKey <= 'Z' ? static_cast<char>(virtualKey) : 0;
#else
    // XKB's key codes (X11 and Wayland alike), row by row as QWERTY has them.
    static const std::pair<quint32, const char*> rows[] = {{24, "QWERTYUIOP"}, {38, "ASDFGHJKL"}, {52, "ZXCVBNM"}};
    const quint32 code = event.nativeScanCode();
    for (const auto& [first, letters] : rows)
        if (code >= first && code < first + std::strlen(letters)) return letters[code - first];
    return 0;
#endif
}

} // namespace ui
