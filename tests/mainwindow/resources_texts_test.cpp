// The fixed texts and pictures compiled into the program: each one is there,
// the texts quoted for the windows stand exactly, and the symbol lists cover
// the symbols the user meets (the input page's captions, the output list).
#include <gtest/gtest.h>

#include <QFile>
#include <QImage>
#include <QLabel>
#include <QRegularExpression>
#include <QStringList>
#include <set>
#include <string>
#include <vector>

#include "platform/qt/jpeg_decoder.h"
#include "resources/resource_texts.h"
#include "tests/mainwindow/shell_fixture.h"

namespace {

QStringList Lines(const QString& text) {
    QStringList lines = text.split(QLatin1Char('\n'));
    if (!lines.isEmpty() && lines.last().isEmpty()) lines.removeLast();  // the final line end
    return lines;
}

// The text parts of the list that follows the heading " Symbol  Meaning ...":
// entry lines begin with one blank and the symbol, continuation lines with
// nine blanks, group lines with " Line ".
struct InputEntry {
    QString symbol;
    QString text;  // meaning, unit and range, continuation lines joined
};

std::vector<InputEntry> InputSymbolEntries() {
    const QStringList lines = Lines(InputSymbolsText());
    std::vector<InputEntry> entries;
    bool inList = false;
    static const QRegularExpression entryLine(QStringLiteral("^ (\\S+) +(\\S.*)$"));
    for (const QString& line : lines) {
        if (line.startsWith(QStringLiteral(" Symbol "))) {
            inList = true;
            continue;
        }
        if (!inList || line.trimmed().isEmpty() || line.startsWith(QStringLiteral(" Line "))) continue;
        if (line.startsWith(QString(9, QLatin1Char(' ')))) {
            EXPECT_FALSE(entries.empty()) << line.toStdString();
            if (!entries.empty()) entries.back().text += QLatin1Char(' ') + line.trimmed();
            continue;
        }
        const QRegularExpressionMatch match = entryLine.match(line);
        EXPECT_TRUE(match.hasMatch()) << "not an entry: '" << line.toStdString() << "'";
        if (match.hasMatch()) entries.push_back({match.captured(1), match.captured(2)});
    }
    return entries;
}

// The captions of the input page's fields as the page's layout names them;
// per-season captions are written with "#" for the season number.
const std::vector<std::string> kInputPageSymbols = {
    "Area", "Ns", "Kd", "Kf", "Kr", "Krf",                                   // line 1
    "Ny", "Ky", "CaMax", "CbMax",                                            // line 2
    "Ts#", "A#", "B#", "RcA#", "RcB#", "PLc#", "IRo#", "IaA#", "EpA#",       // lines 3 to 7
    "IaB#", "EpB#", "Prec#", "EpU#", "FsA#", "FsB#", "FsU#", "GWi#", "GWo#", // lines 8 to 12
    "SiU#", "SoU#", "SoA#", "SoB#", "PGw#", "FPw#",                          // lines 13 to 15
    "Dro", "PTro", "Dtr", "PTtr", "Daq", "PTaq",                             // line 16
    "PEro", "FLro", "PEtr", "FLtr", "PEaq", "FLaq",                          // line 17
    "SCtr", "SCaq", "SCic", "SCigw", "SCrain",                               // line 18
    "Ca0", "Cb0", "Cu0", "Dw0", "Dcr",                                       // line 19
    "Ddr", "QH1", "QH2", "SDu#",                                             // line 20
    "SCtrA", "SCtrB", "Frd#",                                                // line 21
};

bool Mentions(const QString& text, const char* word) {
    return text.contains(QString::fromLatin1(word));
}

}  // namespace

TEST(Resources, EveryTextIsPresentAndReadable) {
    const char* paths[] = {kIntroTextPath, kKrHelpTextPath, kInputSymbolsTextPath, kOutputSymbolsTextPath,
                           kExitTextPath};
    for (const char* path : paths) {
        SCOPED_TRACE(path);
        QFile file(QString::fromLatin1(path));
        ASSERT_TRUE(file.open(QIODevice::ReadOnly));
        const QByteArray bytes = file.readAll();
        EXPECT_GT(bytes.size(), 20);
        // Plain ASCII: the memos show them the same in every font and locale,
        // and no line end other than "\n" reaches a memo.
        for (char c : bytes) {
            EXPECT_TRUE((c >= 32 && c < 127) || c == '\n' || c == '\t') << "byte " << int(static_cast<unsigned char>(c));
        }
        EXPECT_EQ(ReadResourceText(path).toUtf8(), bytes);
    }
    EXPECT_TRUE(ReadResourceText(":/korvane/no_such_text.txt").isEmpty());
}

TEST(Resources, EveryPictureIsPresentWithItsSize) {
    struct Picture {
        const char* path;
        int width;
        int height;
    };
    const Picture bitmaps[] = {
        {kLogoBitmapPath, 120, 120},
        {kOutputCartoonPath, 260, 200},
        {kGraphicsCartoonPath, 260, 200},
    };
    for (const Picture& bitmap : bitmaps) {
        SCOPED_TRACE(bitmap.path);
        QImage image;
        ASSERT_TRUE(image.load(QString::fromLatin1(bitmap.path), "BMP"));
        EXPECT_EQ(image.width(), bitmap.width);
        EXPECT_EQ(image.height(), bitmap.height);
        // Not a blank sheet: a drawing has many colours.
        std::set<QRgb> colours;
        for (int y = 0; y < image.height(); y += 3)
            for (int x = 0; x < image.width(); x += 3) colours.insert(image.pixel(x, y));
        EXPECT_GT(colours.size(), 20u);
    }
    QImage figure;
    std::string error;
    ASSERT_TRUE(DecodeJpegResource(QString::fromLatin1(kFigureJpegPath), figure, error)) << error;
    EXPECT_EQ(figure.width(), 720);
    EXPECT_EQ(figure.height(), 450);
}

TEST(Resources, IntroTextNamesTheProgramAndPointsToManualAndMaker) {
    const QString intro = IntroText();
    const QStringList lines = Lines(intro);
    ASSERT_GE(lines.size(), 5);
    EXPECT_EQ(lines[1].trimmed(), QStringLiteral("K O R V A N E"));
    EXPECT_EQ(lines[3].trimmed(), QStringLiteral("(ostrivan model)"));
    for (const char* word : {"salinity", "water table", "drain", "groundwater", "rotation", "farmers",
                             "waterlogging", "manual", "the Korvane project"}) {
        EXPECT_TRUE(Mentions(intro, word)) << word;
    }
}

TEST(Resources, ExitTextThanksAndNamesTheProjectOnly) {
    const QStringList lines = Lines(ExitText());
    ASSERT_GE(lines.size(), 6);
    EXPECT_EQ(lines[0], QString());
    EXPECT_EQ(lines[1], QStringLiteral("  Thank you for using Korvane"));
    EXPECT_EQ(lines[2], QString());
    EXPECT_TRUE(ExitText().contains(QStringLiteral("the Korvane project")));
}

TEST(Resources, NoTextNamesAnAddressOutsideTheProject) {
    for (const QString& text : {IntroText(), KrHelpText(), InputSymbolsText(), OutputSymbolsText(), ExitText()}) {
        EXPECT_FALSE(text.contains(QLatin1Char('@')));
        EXPECT_FALSE(text.contains(QStringLiteral("http"), Qt::CaseInsensitive));
        EXPECT_FALSE(text.contains(QStringLiteral("www."), Qt::CaseInsensitive));
    }
}

TEST(Resources, RotationHelpExplainsEveryKeyAndTheLandUses) {
    const QString help = KrHelpText();
    EXPECT_TRUE(help.contains(QStringLiteral("A + B + U = 1")));
    for (const char* key : {"Kr = 0 ", "Kr = 1 ", "Kr = 2 ", "Kr = 3 ", "Kr = 4 ", "Kr = 5 ", "Kr = 6 ",
                            "Kr = 7 ", "Kr = 10 "}) {
        EXPECT_TRUE(help.contains(QString::fromLatin1(key))) << key;
    }
    EXPECT_TRUE(help.contains(QStringLiteral("intensively")));
    EXPECT_TRUE(help.contains(QStringLiteral("lightly")));
    // The help memo scrolls sideways rather than wrapping: keep lines short.
    for (const QString& line : Lines(help)) EXPECT_LE(line.size(), 80) << line.toStdString();
}

TEST(Resources, OutputSymbolListHasItsQuotedLinesAndOrder) {
    const QStringList lines = Lines(OutputSymbolsText());
    ASSERT_GT(lines.size(), 50);
    EXPECT_EQ(lines[0], QStringLiteral("               LIST OF SYMBOLS OF OUTPUT DATA"));
    EXPECT_EQ(lines[1], QStringLiteral("               (equation numbers refer to the Korvane manual)"));
    EXPECT_EQ(lines[2], QString());
    EXPECT_EQ(lines.last(), QStringLiteral("Zs            Amount of salt stored above the soil surface (m.dS/m)"));
    EXPECT_TRUE(lines.contains(QStringLiteral(
        "Dw\tSeasonal average depth of the water table below the soil surface (m), eqn. 41, 42")));

    const QStringList order = QStringLiteral(
        "A Ac B Bc Cd Cqf CrA CrB CrU C1* C2* C3* Cr4 Cxa Cxb Cxf Cw Dw EaU FfA FfB Fft Gd Ga Gb IaA IaB Io Is "
        "It JsA JsB Kr LrA LrB LrT LrU RrA RrB RrT RrU U Uc Zs").split(QLatin1Char(' '));
    QStringList found;
    QStringList entries;  // each entry with its continuation lines joined
    for (int i = 3; i < lines.size(); ++i) {
        const QString& line = lines[i];
        if (line.isEmpty()) {
            // Empty lines stand only before LrA, RrA and Zs.
            ASSERT_LT(i + 1, lines.size());
            const QString next = lines[i + 1].section(QRegularExpression(QStringLiteral("[\t ]")), 0, 0);
            EXPECT_TRUE(next == QLatin1String("LrA") || next == QLatin1String("RrA") || next == QLatin1String("Zs"))
                << "empty line before " << next.toStdString();
            continue;
        }
        if (line.startsWith(QString(16, QLatin1Char(' ')))) {
            EXPECT_FALSE(line.at(16).isSpace()) << "continuation indented by 16 blanks: " << line.toStdString();
            ASSERT_FALSE(entries.isEmpty());
            entries.last() += QLatin1Char(' ') + line.trimmed();
            continue;
        }
        if (line.startsWith(QLatin1String("Zs "))) {
            found << QStringLiteral("Zs");
            entries << line;
            continue;
        }
        const int tab = line.indexOf(QLatin1Char('\t'));
        ASSERT_GT(tab, 0) << "an entry is its symbol, a tab and the description: " << line.toStdString();
        found << line.left(tab);
        entries << line;
    }
    EXPECT_EQ(found, order);
    for (const QString& entry : entries) {
        EXPECT_TRUE(entry.contains(QRegularExpression(QStringLiteral("\\([^)]+\\)"))))
            << "the unit in parentheses: " << entry.toStdString();
    }

    const int kr = lines.indexOf(QRegularExpression(QStringLiteral("^Kr\t.*")));
    ASSERT_GE(kr, 0);
    QString krEntry = lines[kr];
    for (int i = kr + 1; i < lines.size() && lines[i].startsWith(QString(16, QLatin1Char(' '))); ++i)
        krEntry += QLatin1Char(' ') + lines[i].trimmed();
    EXPECT_TRUE(krEntry.contains(QStringLiteral("Kr-Help")));
    EXPECT_TRUE(krEntry.contains(QStringLiteral("\"Input\" tab sheet")));
}

TEST(Resources, InputSymbolListHasOneEntryPerPageSymbol) {
    const QStringList lines = Lines(InputSymbolsText());
    ASSERT_FALSE(lines.isEmpty());
    EXPECT_EQ(lines[0], QStringLiteral("LIST OF SYMBOLS OF INPUT DATA"));
    EXPECT_TRUE(InputSymbolsText().contains(QStringLiteral("\"#\" stands for the season number 1 to 4")));

    const std::vector<InputEntry> entries = InputSymbolEntries();
    std::vector<std::string> symbols;
    for (const InputEntry& entry : entries) {
        symbols.push_back(entry.symbol.toStdString());
        SCOPED_TRACE(entry.symbol.toStdString());
        // Meaning, unit in parentheses, then the admissible range after ";".
        const int unit = entry.text.indexOf(QLatin1Char('('));
        EXPECT_GT(unit, 0);
        EXPECT_GT(entry.text.indexOf(QLatin1Char(';'), unit), unit);
    }
    EXPECT_EQ(symbols, kInputPageSymbols);
}

// The same list against the page itself: every caption label of the input
// page's scroll box is in the list (a season's number read as "#"), and
// every entry of the list is a caption of the page.
TEST_F(ShellTest, InputSymbolListMatchesTheCaptionsOfTheInputPage) {
    ASSERT_NE(MainForm->ScrollBoxContent, nullptr);
    std::set<std::string> listed;
    for (const InputEntry& entry : InputSymbolEntries()) listed.insert(entry.symbol.toStdString());

    std::set<std::string> onPage;
    static const QRegularExpression lineNumber(QStringLiteral("^(\\d+|end)$"));
    for (const QLabel* label : MainForm->ScrollBoxContent->findChildren<QLabel*>()) {
        const std::string caption = label->text().trimmed().toStdString();
        // Line numbers, "end" and the note on the page's other version are no symbols.
        if (caption.empty() || caption.find(' ') != std::string::npos ||
            lineNumber.match(label->text().trimmed()).hasMatch())
            continue;
        std::string symbol = caption;
        if (!listed.count(symbol) && symbol.size() > 1 && symbol.back() >= '1' && symbol.back() <= '4') {
            symbol = symbol.substr(0, symbol.size() - 1) + "#";
        }
        EXPECT_TRUE(listed.count(symbol)) << "caption '" << caption << "' has no entry in the list";
        onPage.insert(symbol);
    }
    for (const std::string& symbol : listed) {
        EXPECT_TRUE(onPage.count(symbol)) << "'" << symbol << "' is not a caption of the input page";
    }
}
