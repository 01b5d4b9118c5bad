// The window's image control, drawn off screen: the disc of `krug` stands at the control's
// top-left in silver, the rows below the drawn 121 x 112 show the window's background, and
// the picture is decoded on the first paint only.
#include <QColor>
#include <QDir>
#include <QImage>
#include <QPalette>
#include <QTest>
#include <QWidget>

#include "embedded_pictures.h"
#include "jpeg_decoder.h"
#include "picture_control.h"
#include "picture_fitting.h"
#include "picture_table.h"

namespace {

bool Near(QColor a, QColor b, int tolerance) {
    return std::abs(a.red() - b.red()) <= tolerance &&
           std::abs(a.green() - b.green()) <= tolerance &&
           std::abs(a.blue() - b.blue()) <= tolerance;
}

}  // namespace

class PictureControlTest : public QObject {
    Q_OBJECT

private:
    const QColor background{0xd4, 0xd0, 0xc8};

    struct Window {
        QWidget widget;
        PictureControl* krug;
        PictureControl* tri;
    };
    std::unique_ptr<Window> MakeWindow() {
        auto w = std::make_unique<Window>();
        QPalette palette = w->widget.palette();
        palette.setColor(QPalette::Window, background);
        w->widget.setPalette(palette);
        w->widget.setAutoFillBackground(true);
        w->widget.resize(609, 320);
        w->krug = new PictureControl("krug", &w->widget);
        w->krug->setGeometry(480, 192, 121, 121);
        w->tri = new PictureControl("tri", &w->widget);
        w->tri->setGeometry(480, 192, 121, 121);
        w->tri->hide();
        return w;
    }

private slots:
    void readsTheSizeWhenMadeAndDecodesOnlyWhenPainted() {
        const long before = FigurePicture::TotalDecodeCount();
        auto w = MakeWindow();
        QCOMPARE(w->krug->Picture().Size(), (PictureSize{186, 173}));
        QCOMPARE(w->tri->Picture().Size(), (PictureSize{189, 198}));
        QVERIFY(!w->krug->Picture().IsDecoded());
        QCOMPARE(FigurePicture::TotalDecodeCount(), before);

        for (int i = 0; i < 3; ++i)
            w->widget.grab();
        QCOMPARE(w->krug->Picture().DecodeCount(), 1);
        QCOMPARE(w->tri->Picture().DecodeCount(), 0);  // hidden, never painted
        QCOMPARE(FigurePicture::TotalDecodeCount(), before + 1);
    }

    void showsTheDiscAtTheTopLeftAndBackgroundBelow() {
        auto w = MakeWindow();
        const QImage shot = w->widget.grab().toImage();
        // Disc points: picture (50, 86) and (140, 140) drawn at x * 121 / 186, y * 112 / 173.
        for (QPoint p : {QPoint(33, 56), QPoint(91, 91), QPoint(60, 20)}) {
            const QColor c = shot.pixelColor(QPoint(480, 192) + p);
            QVERIFY2(
                Near(c, QColor(192, 192, 192), 24),
                qPrintable(QString("silver at %1,%2 is %3").arg(p.x()).arg(p.y()).arg(c.name())));
        }
        // Corner outside the disc: white of the picture.
        QVERIFY(Near(shot.pixelColor(480 + 1, 192 + 1), Qt::white, 24));
        // The bottom 9 rows of the box are the window's background, across the whole width.
        for (int y = 112; y < 121; ++y)
            for (int x = 0; x < 121; x += 10)
                QVERIFY2(shot.pixelColor(480 + x, 192 + y) == background,
                         qPrintable(QString("%1,%2").arg(x).arg(y)));
        // The last drawn row is still the picture (white corner area at the right).
        QVERIFY(shot.pixelColor(480 + 119, 192 + 111) != background);
    }

    // Each control paints exactly its drawn rectangle; the rest of its box is background.
    // With ORVANTA_PICTURE_SHOTS=<folder> the thirteen boxes are also saved as PNG files.
    void everyControlPaintsOnlyItsDrawnRectangle() {
        const QString shots = qEnvironmentVariable("ORVANTA_PICTURE_SHOTS");
        for (const PictureRow& row : kPictureRows) {
            QWidget window;
            QPalette palette = window.palette();
            palette.setColor(QPalette::Window, background);
            window.setPalette(palette);
            window.setAutoFillBackground(true);
            window.resize(row.box.width, row.box.height);
            auto* control = new PictureControl(row.name, &window);
            control->setGeometry(0, 0, row.box.width, row.box.height);
            const QImage shot = window.grab().toImage();
            int misplaced = 0;
            for (int y = 0; y < row.box.height; ++y)
                for (int x = 0; x < row.box.width; ++x) {
                    const bool inside = x < row.drawn.width && y < row.drawn.height;
                    misplaced += inside == (shot.pixelColor(x, y) == background);
                }
            QVERIFY2(misplaced == 0, row.name.data());
            if (!shots.isEmpty())
                shot.save(QDir(shots).filePath(QString::fromUtf8(row.name.data(), row.name.size()) +
                                               ".png"));
        }
    }

    // On a screen with more pixels the control draws into its box's device pixels, fitted from
    // the decoded picture: at 2x the disc's 186 x 173 pixels fit whole into 242 x 242 and show
    // one to one, not the 121-pixel copy doubled.
    void drawsIntoDevicePixelsFromTheDecodedPicture() {
        QWidget window;
        QPalette palette = window.palette();
        palette.setColor(QPalette::Window, background);
        window.setPalette(palette);
        window.setAutoFillBackground(true);
        window.resize(121, 121);
        auto* control = new PictureControl("krug", &window);
        control->setGeometry(0, 0, 121, 121);
        const RgbBitmap decoded = DecodeJpeg(EmbeddedPictureBytes("krug"));
        for (const qreal ratio : {1.0, 1.25, 1.5, 2.0}) {
            const int side = qRound(121 * ratio);
            QImage shot(side, side, QImage::Format_RGB32);
            shot.setDevicePixelRatio(ratio);
            window.render(&shot);
            const RgbBitmap expected =
                StretchNearest(decoded, FitPicture(decoded.size, {side, side}));
            int wrong = 0;
            for (int y = 0; y < side; ++y)
                for (int x = 0; x < side; ++x) {
                    const bool inside = x < expected.size.width && y < expected.size.height;
                    QColor want = background;
                    if (inside) {
                        const Rgb24 p = expected.At(x, y);
                        want = QColor(p.r, p.g, p.b);
                    }
                    wrong += shot.pixelColor(x, y) != want;
                }
            QVERIFY2(wrong == 0,
                     qPrintable(QString("ratio %1: %2 pixels differ").arg(ratio).arg(wrong)));
        }
        QCOMPARE(control->Picture().DecodeCount(), 1);
    }

    void tallPictureLeavesBackgroundOnTheRight() {
        auto w = MakeWindow();
        w->krug->hide();
        w->tri->show();
        const QImage shot = w->widget.grab().toImage();
        for (int y = 0; y < 121; y += 10) {
            QCOMPARE(shot.pixelColor(480 + 115, 192 + y), background);
            QCOMPARE(shot.pixelColor(480 + 120, 192 + y), background);
        }
        // Drawn row 107 is source row 107 * 198 / 121 = 175, the triangle's red base line.
        const QColor base = shot.pixelColor(480 + 57, 192 + 107);
        QVERIFY2(base.red() > 180 && base.green() < 110, qPrintable(base.name()));
    }
};

QTEST_MAIN(PictureControlTest)
#include "picture_control_test.moc"
