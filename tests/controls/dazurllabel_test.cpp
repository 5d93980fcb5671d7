/*
 * Exercises a clickable label: its look when new, the font swap on hover, which clicks go to the
 * desktop and which fire OnClick, copying between labels, and the ready-made link that sits on a
 * banner. The fixture installs a launcher that records each request and answers with the accept
 * flag, then puts the earlier launcher back after the test. Hovering is simulated by enter and
 * leave events sent straight to the widget, while clicks go through QTest. Click results are
 * therefore read from two places, the recorded requests and a signal spy on OnClick.
 */
#include "dazurllabel.h"
#include "makerlink.h"
#include "recordingsurface.h"

#include <QApplication>
#include <QEnterEvent>
#include <QFontInfo>
#include <QSignalSpy>
#include <QTest>
#include <QUrl>

#include <gtest/gtest.h>

namespace
{

struct ShellRequest {
    TDazActionOperation operation;
    QString path;
};

// Every test replaces the desktop launcher, so no test opens a browser.
class UrlLabel : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // The lambda holds this fixture's address, so it must not stay installed once the test
        // object is gone; TearDown swaps it out again.
        previous = setShellLauncher([this](TDazActionOperation operation, const QString &path) {
            requests.push_back({operation, path});
            return accept;
        });
    }
    void TearDown() override { setShellLauncher(previous); }

    static void enter(QWidget &widget)
    {
        // sendEvent delivers at once, so the label has already reacted when this helper returns
        // and no event loop has to run.
        QEnterEvent event(QPointF(1, 1), QPointF(1, 1), QPointF(1, 1));
        QApplication::sendEvent(&widget, &event);
    }
    static void leave(QWidget &widget)
    {
        QEvent event(QEvent::Leave);
        QApplication::sendEvent(&widget, &event);
    }

    ShellLauncher previous;
    std::vector<ShellRequest> requests;
    // The launcher's answer to each request. It starts as true, so a test that leaves it alone
    // sees its requests accepted.
    bool accept = true;
};

// The six attributes that hovering swaps; QFont has no character set.
struct FontLook {
    bool fixedPitch;
    QFont::StyleHint styleHint;
    TColor color;
    QString family;
    qreal points;
    int weight;
    QFont::Style style;
    bool underline;
    bool strikeOut;

    // Compares member by member, so a single attribute that is not put back after hovering makes
    // two looks unequal.
    bool operator==(const FontLook &) const = default;
};

// The colour is read from the label because a QFont carries none; the rest comes from the widget's
// font.
FontLook lookOf(const TDazURLLabel &label)
{
    const QFont font = label.font();
    return {font.fixedPitch(), font.styleHint(),  label.FontColor(),
            font.family(),     font.pointSizeF(), font.weight(),
            font.style(),      font.underline(),  font.strikeOut()};
}

} // namespace

TEST_F(UrlLabel, NewLabelIsBlueUnderlinedWithHandCursorAndOnePixelOutline)
{
    TDazURLLabel label;
    EXPECT_TRUE(label.font().underline());
    EXPECT_EQ(label.FontColor(), clBlue);
    EXPECT_TRUE(label.FontHover().underline());
    EXPECT_EQ(label.FontHoverColor(), clRed);
    EXPECT_EQ(label.cursor().shape(), Qt::PointingHandCursor);
    EXPECT_EQ(label.Shadow()->Style(), shsFrame);
    EXPECT_EQ(label.Shadow()->Color(), clHighlightText);
    EXPECT_EQ(label.Shadow()->Size(), ssSmall);
    EXPECT_EQ(label.Action()->Operation(), actNone);
    EXPECT_TRUE(label.Action()->ActionPath().isEmpty());
    EXPECT_EQ(label.Action()->Owner(), &label);

    RecordingSurface surface;
    label.SetCaption("link");
    label.PaintLabel(surface);
    // A small frame gives four shadow copies and then the caption, 4 + 1 = 5 draws, so index 0 is
    // a copy and index 4 the text on top. The unfiltered list is counted, so a measuring call
    // during painting would also change the number.
    ASSERT_EQ(surface.draws.size(), 5u);
    EXPECT_EQ(surface.draws[0].color,
              label.palette().color(QPalette::Active, QPalette::HighlightedText));
    EXPECT_EQ(surface.draws[4].color, QColor(0, 0, 255));
    EXPECT_TRUE(surface.draws[0].font.underline());
}

TEST_F(UrlLabel, HoverShowsTheHoverFontAndLeavingRestoresTheSixAttributes)
{
    TDazURLLabel label;
    // The resting font differs from the hover font in family, size, weight, slant, strike-out and
    // underline, so an attribute that is not swapped shows up in one of the checks below.
    QFont own("DejaVu Serif");
    own.setPointSizeF(13);
    own.setBold(true);
    own.setItalic(true);
    own.setStrikeOut(true);
    own.setUnderline(false);
    label.setFont(own);
    label.SetFontColor(QColor(0, 128, 0));
    QFont hover("DejaVu Sans Mono");
    hover.setPointSizeF(20);
    hover.setFixedPitch(true);
    hover.setStyleHint(QFont::Monospace);
    hover.setUnderline(true);
    label.SetFontHover(hover);
    // Taken after SetFontHover, which sets the hover font while the label is at rest.
    const FontLook before = lookOf(label);

    enter(label);
    const FontLook hovered = lookOf(label);
    EXPECT_EQ(hovered.family, "DejaVu Sans Mono");
    EXPECT_EQ(hovered.points, 20);
    EXPECT_TRUE(hovered.fixedPitch);
    EXPECT_TRUE(hovered.underline);
    EXPECT_FALSE(hovered.strikeOut);
    EXPECT_EQ(hovered.weight, QFont::Normal);
    // Only the hover font was set, so the hover colour is still the red of a new label.
    EXPECT_EQ(hovered.color, clRed);

    // A second enter without a leave must not store the hover look as the resting one, or the
    // leave below would restore the wrong font.
    enter(label);
    EXPECT_EQ(lookOf(label), hovered);
    leave(label);
    EXPECT_EQ(lookOf(label), before);
}

TEST_F(UrlLabel, LeaveWithoutEnterChangesNothing)
{
    TDazURLLabel label;
    label.SetFontHover(QFont("DejaVu Sans Mono", 20));
    const FontLook before = lookOf(label);
    const QFont font = label.font();
    leave(label);
    EXPECT_EQ(lookOf(label), before);
    // The whole QFont is compared as well, to cover settings that FontLook leaves out.
    EXPECT_EQ(label.font(), font);
}

TEST_F(UrlLabel, ClickIsConsumedOnlyWhenTheDesktopAcceptsTheRequest)
{
    // OnClick is expected in every row except those where the desktop is asked and accepts; a
    // refused request falls back to the signal.
    struct Case {
        const char *name;
        TDazActionOperation operation;
        QString path;
        bool desktopAccepts;
        bool asksDesktop;
        bool firesOnClick;
    };
    // The first three rows lack a verb or a path, so the launcher must not be called although it
    // would accept.
    const Case cases[] = {
        {"new label", actNone, "", true, false, true},
        {"open with empty path", actOpen, "", true, false, true},
        {"no verb", actNone, "/tmp", true, false, true},
        {"accepted explore", actExplore, "/tmp", true, true, false},
        {"rejected explore", actExplore, "/no/such/folder", false, true, true},
        {"accepted print", actPrint, "/tmp/report.txt", true, true, false},
    };
    for (const Case &c : cases) {
        // Each row gets a new label, so no operation or path carries over; the request list
        // belongs to the fixture and is cleared by hand.
        TDazURLLabel label;
        label.SetCaption("link");
        label.Action()->SetOperation(c.operation);
        label.Action()->SetActionPath(c.path);
        label.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&label));
        QSignalSpy onClick(&label, &TDazURLLabel::OnClick);
        requests.clear();
        accept = c.desktopAccepts;

        QTest::mouseClick(&label, Qt::LeftButton);

        // Stops the test on a mismatch, because requests[0] is read next.
        ASSERT_EQ(requests.size(), c.asksDesktop ? 1u : 0u) << c.name;
        if (c.asksDesktop) {
            EXPECT_EQ(requests[0].operation, c.operation) << c.name;
            EXPECT_EQ(requests[0].path, c.path) << c.name;
        }
        EXPECT_EQ(onClick.count(), c.firesOnClick ? 1 : 0) << c.name;
    }
}

TEST_F(UrlLabel, CopyingFillsShadowActionCaptionAndFontButKeepsTheHoverFont)
{
    TDazURLLabel source;
    source.SetCaption("Source");
    source.Shadow()->SetStyle(shsTop);
    source.Shadow()->SetSize(ssLong);
    source.Action()->SetOperation(actPrint);
    source.Action()->SetActionPath("/tmp/report.txt");
    QFont font("DejaVu Serif", 15);
    source.setFont(font);
    source.SetFontColor(QColor(0, 128, 0));
    source.SetFontHover(QFont("DejaVu Sans", 30));

    TDazURLLabel destination;
    const QFont ownHover("DejaVu Sans Mono", 9);
    destination.SetFontHover(ownHover);
    // Both pointers are taken before the copy, to show that CopyFrom fills the existing objects
    // instead of replacing them. Code that holds such a pointer can go on using it, and the action
    // keeps its owner.
    TDazAction *ownAction = destination.Action();
    TDazShadow *ownShadow = destination.Shadow();
    destination.CopyFrom(&source);

    EXPECT_EQ(destination.Action(), ownAction);
    EXPECT_EQ(destination.Action()->Owner(), &destination);
    EXPECT_EQ(destination.Action()->Operation(), actPrint);
    EXPECT_EQ(destination.Action()->ActionPath(), "/tmp/report.txt");
    EXPECT_EQ(destination.Shadow(), ownShadow);
    EXPECT_EQ(destination.Shadow()->Style(), shsTop);
    EXPECT_EQ(destination.Shadow()->Size(), ssLong);
    EXPECT_EQ(destination.Caption(), "Source");
    EXPECT_EQ(destination.font(), font);
    EXPECT_EQ(destination.FontColor(), TColor(QColor(0, 128, 0)));
    EXPECT_EQ(destination.FontHover(), ownHover);

    // A plain label can copy from the URL label too and takes the parts tested here: shadow,
    // caption and font.
    TDazLabel plain;
    plain.CopyFrom(&source);
    EXPECT_EQ(plain.Shadow()->Style(), shsTop);
    EXPECT_EQ(plain.Caption(), "Source");
    EXPECT_EQ(plain.font(), font);
}

TEST_F(UrlLabel, ActionRefusesToCopyFromAnotherKind)
{
    TDazAction action(nullptr);
    action.SetOperation(actOpen);
    action.SetActionPath("https://nakopus.example/");
    TDazShadow shadow;
    // The inner handler checks the message and rethrows, since EXPECT_THROW must still see the
    // exception leave the block to check its type.
    EXPECT_THROW(
        {
            try {
                action.CopyFrom(&shadow);
            } catch (const EDazAssignError &error) {
                EXPECT_STREQ(error.what(), "Cannot assign a TDazShadow to a TDazAction");
                throw;
            }
        },
        EDazAssignError);
    // A refused copy leaves the action as it was.
    EXPECT_EQ(action.Operation(), actOpen);
    EXPECT_EQ(action.ActionPath(), "https://nakopus.example/");
}

TEST_F(UrlLabel, MakerLinkSitsOnTheBannerAndOpensTheMakersAddress)
{
    QWidget window;
    window.resize(752, 482);
    TDazURLLabel *label = createMakerLinkLabel(&window);
    window.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));

    EXPECT_EQ(label->objectName(), "DazURLLabel1");
    EXPECT_EQ(label->pos(), QPoint(66, 47));
    EXPECT_EQ(label->Caption(), QUrl(makerUrl()).host());
    // With no shadow the label has nothing to add to the text, so its size must equal the measured
    // extent exactly.
    const TextRect extent =
        measureText(label->font(), label->Caption(), {}, dtExpandTabs | dtCalcRect, label);
    EXPECT_EQ(label->size(), QSize(extent.right, extent.bottom));
    // QFontInfo reports the font really in use, so this checks the resolved size and not just the
    // requested one.
    EXPECT_EQ(QFontInfo(label->font()).pixelSize(), 21);
    EXPECT_TRUE(label->font().underline());
    EXPECT_EQ(label->FontColor(), clWindow);
    EXPECT_TRUE(label->Transparent());
    EXPECT_EQ(label->Shadow()->Style(), shsNone);
    EXPECT_EQ(label->Shadow()->Color(), clHighlightText);
    EXPECT_EQ(label->Shadow()->Size(), ssSmall);
    EXPECT_EQ(label->Action()->Operation(), actOpen);
    EXPECT_EQ(label->Action()->ActionPath(), makerUrl());
    EXPECT_EQ(label->cursor().shape(), Qt::PointingHandCursor);

    // Hovering keeps the same pixel size and colour here, unlike the red of a new label, so the
    // link must not change size under the pointer.
    const QSize restSize = label->size();
    enter(*label);
    EXPECT_EQ(QFontInfo(label->font()).pixelSize(), 21);
    EXPECT_EQ(label->FontColor(), clWindow);
    EXPECT_EQ(label->size(), restSize);

    QSignalSpy onClick(label, &TDazURLLabel::OnClick);
    QTest::mouseClick(label, Qt::LeftButton);
    ASSERT_EQ(requests.size(), 1u);
    EXPECT_EQ(requests[0].operation, actOpen);
    EXPECT_EQ(requests[0].path, makerUrl());
    // The fixture accepts by default, so the click is consumed and the signal stays silent.
    EXPECT_EQ(onClick.count(), 0);
}
