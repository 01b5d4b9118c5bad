/*
 * Draws pseudo-random texts from a generator the caller owns, so the same seed and the same order
 * of calls give the same texts. Fixed lists supply the valid and invalid numbers, Typed joins
 * single key characters, and Pasted picks between the lists, a run of nines, two control-character
 * cases and Long. Only Long depends on maxBytes_.
 */
#include "soak_texts.h"

#include <QStringList>

#include <cmath>

namespace {

// Characters that have a key of their own on the soak's keyboard.
const QString kKeyCharacters = QStringLiteral("0123456789,.-+eE abcxyz");

}  // namespace

QString SoakTexts::GoodNumber() {
    static const QStringList kNumbers = {
        "2",  "12.5",   "2,5",       " 3 ",   "0",      "-7",    "1.5e1", "1e3",
        ".5", "1e-300", "123456789", "0.001", "1e13",   "1e200", "1e400", "-0",
        "5",  "3",      "4",         "10",    "1e5120", "+4",    "7.",    "1E2",
    };
    return kNumbers[static_cast<qsizetype>(Below(static_cast<std::size_t>(kNumbers.size())))];
}

QString SoakTexts::BadNumber() {
    static const QStringList kTexts = {
        "abc", "1.2.3", "1e",     "--1", "1 2",  "12.5 x", "e",   "-",    "+",   "1,5,",
        "١٢",  "½",     "Радиус", "1e+", "0x10", "inf",    "nan", "1e5 ", "\t1", "1_000",
    };
    return kTexts[static_cast<qsizetype>(Below(static_cast<std::size_t>(kTexts.size())))];
}

QString SoakTexts::Typed() {
    QString text;
    // One to twelve characters, so the text is never empty; it may or may not form a number.
    const std::size_t length = 1 + Below(12);
    for (std::size_t i = 0; i < length; ++i)
        text += kKeyCharacters[static_cast<qsizetype>(
            Below(static_cast<std::size_t>(kKeyCharacters.size())))];
    return text;
}

QString SoakTexts::Long() {
    // Runs of one kind each, so that long digit runs, long junk and long mixtures all occur.
    static const QStringList kPieces = {"0", "1", "9", ".", ",",  "e",
                                        "-", " ", "x", "Ж", "\t", "7e7"};
    // Sizes spread evenly over the orders of magnitude up to the largest, which comes too.
    const double largest = static_cast<double>(maxBytes_);
    // One draw in eight takes maxBytes_ itself. The rest are e raised to a uniform exponent, so
    // with a limit of 1000000 the sizes 1 to 10 come as often as 100000 to 1000000. maxBytes_ must
    // be at least 1, or the logarithm has no usable value.
    const std::size_t target =
        Below(8) == 0 ? maxBytes_
                      : static_cast<std::size_t>(std::exp(
                            std::uniform_real_distribution<double>(0, std::log(largest))(random_)));
    QString text;
    text.reserve(static_cast<qsizetype>(target));
    const QString piece =
        kPieces[static_cast<qsizetype>(Below(static_cast<std::size_t>(kPieces.size())))];
    const bool mixed = Below(2) == 0;
    while (static_cast<std::size_t>(text.size()) < target)
        text +=
            mixed ? kPieces[static_cast<qsizetype>(Below(static_cast<std::size_t>(kPieces.size())))]
                  : piece;
    // The piece "7e7" can overshoot: for a target of 4 two of them make 6 characters, cut to
    // "7e77".
    text.truncate(static_cast<qsizetype>(target));
    // The target counts UTF-16 units but the limit counts UTF-8 bytes, and "Ж" takes two. With a
    // limit of 100, 100 of them shrink to 87, 76, 66, 57 and then 49 characters, 98 bytes. The
    // added 1 keeps texts under 8 characters shrinking too.
    while (static_cast<std::size_t>(text.toUtf8().size()) > maxBytes_)
        text.chop(text.size() / 8 + 1);
    return text;
}

QString SoakTexts::Pasted() {
    // Half of the draws fall to the default, a valid number; each numbered case comes once in ten.
    switch (Below(10)) {
        case 0: return Long();
        case 1: return QStringLiteral("1\n2");
        case 2: return QString(QChar(0)) + "5";
        case 3: return BadNumber();
        case 4: return QString(static_cast<qsizetype>(1 + Below(64)), QChar(u'9'));
        default: return GoodNumber();
    }
}
