// The toolkit's own texts (the print dialog's buttons and labels, the edit
// menu of a text field) in the user's language. Our windows' texts are not
// translated: they are Japanese whatever the locale.
#ifndef QUORRIN_PLATFORM_QT_UI_TOOLKIT_TRANSLATIONS_H_
#define QUORRIN_PLATFORM_QT_UI_TOOLKIT_TRANSLATIONS_H_

namespace quorrin {

// Loads Qt's catalogue for the system locale from the system's Qt
// translations folder, when there is one for it (Debian:
// qt6-translations-l10n). Without one the toolkit speaks English. Call
// once, after the QApplication exists.
void LoadToolkitTranslations();

}  // namespace quorrin

#endif  // QUORRIN_PLATFORM_QT_UI_TOOLKIT_TRANSLATIONS_H_
