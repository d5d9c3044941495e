#pragma once
// The fixed texts and pictures of the windows, compiled into the program from
// resources/resources.qrc. Texts are UTF-8 with "\n" line ends; each function
// returns the whole text, or an empty string when the resource is missing
// (a program built without the .qrc), so a window never fails to open.
#include <QFile>
#include <QString>

// Paths of the pictures in the Qt resource system.
inline constexpr char kLogoBitmapPath[] = ":/korvane/logo.bmp";             // Intro tab, LogoImage
inline constexpr char kFigureJpegPath[] = ":/korvane/water_balance.jpg";    // Figure tab, Figure_Image
inline constexpr char kOutputCartoonPath[] = ":/korvane/output_cartoon.bmp";      // Output tab, SaltImage1
inline constexpr char kGraphicsCartoonPath[] = ":/korvane/graphics_cartoon.bmp";  // Graphics tab picture

// Paths of the texts.
inline constexpr char kIntroTextPath[] = ":/korvane/intro.txt";
inline constexpr char kKrHelpTextPath[] = ":/korvane/kr_help.txt";
inline constexpr char kInputSymbolsTextPath[] = ":/korvane/input_symbols.txt";
inline constexpr char kOutputSymbolsTextPath[] = ":/korvane/output_symbols.txt";
inline constexpr char kExitTextPath[] = ":/korvane/exit.txt";

// The tooltip of the logo on the Intro tab.
inline constexpr char kLogoTooltip[] = "Water and land, soil and plant";

// Returns the text held at a resource path (empty when there is none).
inline QString ReadResourceText(const char* path) {
    QFile file(QString::fromLatin1(path));
    if (!file.open(QIODevice::ReadOnly)) return QString();
    return QString::fromUtf8(file.readAll());
}

inline QString IntroText() { return ReadResourceText(kIntroTextPath); }                  // Intro_Memo
inline QString KrHelpText() { return ReadResourceText(kKrHelpTextPath); }                // HelpForm.KrMemo
inline QString InputSymbolsText() { return ReadResourceText(kInputSymbolsTextPath); }    // InputSymbolsMemo
inline QString OutputSymbolsText() { return ReadResourceText(kOutputSymbolsTextPath); }  // OutputSymbolsMemo
inline QString ExitText() { return ReadResourceText(kExitTextPath); }                    // CloseForm.Finish_MemoMemo
