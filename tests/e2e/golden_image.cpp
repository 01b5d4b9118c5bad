/*
 * Compares a screenshot with its stored PNG and turns the outcome into a text, empty on success.
 * The constructor fixes the mode and creates the folders, and Check then either rewrites the
 * reference or compares with it. On a mismatch it saves the actual picture and, if the sizes
 * agree, the one Difference paints.
 */
#include "golden_image.h"

#include <QDir>
#include <QRect>

#include <cstdlib>
#include <sstream>

namespace {

constexpr char kHowToAccept[] =
    "If the change is deliberate, rewrite the references with\n"
    "  cmake --build build --target update_golden_screens\n"
    "(or run the test with ORVANTA_UPDATE_GOLDEN=1), look at every rewritten PNG in "
    "this release's folder of tests/e2e/golden/ and commit them.";

// The expected picture dimmed to grey, with every differing pixel in pure red.
QImage Difference(const QImage& expected, const QImage& actual, int& count, QRect& bounds) {
    QImage diff(expected.size(), QImage::Format_RGB32);
    count = 0;
    bounds = QRect();
    for (int y = 0; y < expected.height(); ++y) {
        const auto* e = reinterpret_cast<const QRgb*>(expected.constScanLine(y));
        const auto* a = reinterpret_cast<const QRgb*>(actual.constScanLine(y));
        auto* d = reinterpret_cast<QRgb*>(diff.scanLine(y));
        for (int x = 0; x < expected.width(); ++x) {
            if (e[x] != a[x]) {
                d[x] = qRgb(255, 0, 0);
                ++count;
                // Uniting with the null rectangle gives the pixel itself, so the first difference
                // starts the bounds.
                bounds |= QRect(x, y, 1, 1);
            } else {
                // Maps black to 160 and white to 255; a grey of 128 gives 160 + 47 = 207. The
                // result stays light, so red stands out.
                const int grey = 160 + qGray(e[x]) * 95 / 255;
                d[x] = qRgb(grey, grey, grey);
            }
        }
    }
    return diff;
}

}  // namespace

GoldenImages::GoldenImages(std::string referenceFolder, std::string outputFolder)
    : referenceFolder_(std::move(referenceFolder)), outputFolder_(std::move(outputFolder)) {
    const char* update = std::getenv("ORVANTA_UPDATE_GOLDEN");
    // Only the exact value "1" turns updating on; "true" or an empty value leaves the references
    // alone.
    updating_ = update && std::string(update) == "1";
    QDir().mkpath(QString::fromStdString(outputFolder_));
    if (updating_) QDir().mkpath(QString::fromStdString(referenceFolder_));
}

std::string GoldenImages::ReferencePath(const std::string& name) const {
    return referenceFolder_ + "/" + name + ".png";
}

QImage GoldenImages::Reference(const std::string& name) const {
    const QImage image(QString::fromStdString(ReferencePath(name)));
    // A PNG may load in another pixel format, and QImage's comparison and the row access in
    // Difference depend on the format.
    return image.isNull() ? image : image.convertToFormat(QImage::Format_RGB32);
}

std::string GoldenImages::Check(const std::string& name, const QImage& actual) const {
    std::ostringstream failure;
    // Tested before the updating branch, so a failed capture cannot replace a reference.
    if (actual.isNull()) return "screen \"" + name + "\": the window could not be read";
    const std::string reference = ReferencePath(name);
    if (updating_) {
        // An equal reference is not written again, which leaves its file untouched. A missing one
        // loads as a null image, differs from `actual` and is created. PNG is lossless, so quality
        // 0 affects only the compression.
        if (Reference(name) != actual && !actual.save(QString::fromStdString(reference), "PNG", 0))
            return "screen \"" + name + "\": cannot write " + reference;
        return {};
    }

    const std::string actualPath = outputFolder_ + "/" + name + ".actual.png";
    const QImage expected = Reference(name);
    // A missing reference is a failure, not a pass; the actual picture is saved for inspection.
    if (expected.isNull()) {
        actual.save(QString::fromStdString(actualPath), "PNG");
        failure << "screen \"" << name << "\": no reference " << reference
                << "; what the program shows is in " << actualPath << ".\n"
                << kHowToAccept;
        return failure.str();
    }
    if (expected == actual) return {};

    actual.save(QString::fromStdString(actualPath), "PNG");
    failure << "screen \"" << name << "\" differs from " << reference << ":\n";
    // Pictures of different sizes have no pixel-by-pixel match, so only the sizes are reported.
    if (expected.size() != actual.size()) {
        failure << "  size " << actual.width() << "x" << actual.height() << ", expected "
                << expected.width() << "x" << expected.height() << "\n";
    } else {
        int count = 0;
        QRect bounds;
        const std::string diffPath = outputFolder_ + "/" + name + ".diff.png";
        // Fills `count` and `bounds` as well, so it must run before the message below. The bounds
        // are inclusive: one differing pixel at x = 7 reads "7..7".
        Difference(expected, actual, count, bounds).save(QString::fromStdString(diffPath), "PNG");
        failure << "  " << count << " pixels differ, within x " << bounds.left() << ".."
                << bounds.right() << ", y " << bounds.top() << ".." << bounds.bottom() << "\n"
                << "  difference (red): " << diffPath << "\n";
    }
    failure << "  actual: " << actualPath << "\n" << kHowToAccept;
    return failure.str();
}
