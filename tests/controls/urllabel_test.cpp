/*
 * Drives link labels through hovering, clicking, accessibility and copying, and checks what they
 * ask of the desktop. The fixture installs a launcher that records each request and either answers
 * at once with a preset verdict or keeps the reply callback for the test to call later. Tests
 * therefore set the verdict or the delay first, then click, then read the recorded requests and
 * the signal spies. The last tests leave the widgets aside and check how the target of the maker
 * link is chosen, down to the guide page on disk.
 */
#include "controls/makerlink.h"
#include "controls/urllabel.h"
#include "recordingsurface.h"

#include <QAccessible>
#include <QApplication>
#include <QDir>
#include <QEnterEvent>
#include <QFile>
#include <QFileInfo>
#include <QFontInfo>
#include <QRegularExpression>
#include <QSignalSpy>
#include <QTest>

#include <gtest/gtest.h>

#include <memory>

namespace
{

// One call to the launcher as the label made it; the reply callback is kept apart, in
// pendingReplies.
struct ShellRequest {
    ShellVerb verb;
    QString path;
};

// Every test replaces the desktop launcher, so no test opens a browser.
class UrlLabelTest : public ::testing::Test
{
protected:
    // The launcher captures this fixture, so it must not stay installed longer than the fixture
    // lives. setShellLauncher hands back the launcher it replaces, and TearDown puts that one
    // back.
    void SetUp() override
    {
        previous =
            setShellLauncher([this](ShellVerb verb, const QString &path, const LaunchReply &reply) {
                // Recorded before the answer is given, so a refused or still pending request can
                // be checked too.
                requests.push_back({verb, path});
                if (replyLater)
                    pendingReplies.push_back(reply);
                else
                    reply(accept);
            });
    }
    void TearDown() override { setShellLauncher(previous); }

    // sendEvent delivers the event before it returns, so a test can check the label on the next
    // line without running the event loop or moving the real pointer.
    static void enter(QWidget &widget)
    {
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
    // Read when a request arrives, not when the launcher is installed, so a test may change it
    // between clicks.
    bool accept = true;
    // Kept instead of answered, as when the desktop's program is still running.
    bool replyLater = false;
    // Replies stay here in the order of the clicks and are not removed when called: after a second
    // click the new one is at index 1.
    std::vector<LaunchReply> pendingReplies;
};

// The six attributes that hovering swaps; QFont has no character set.
struct FontLook {
    // Pitch takes two fields here and the font's style four: weight, slant, underline and
    // strike-out. The defaulted comparison covers every field, so a field added here is checked by
    // the tests that compare whole looks.
    bool fixedPitch;
    QFont::StyleHint styleHint;
    LabelColor color;
    QString family;
    qreal points;
    int weight;
    QFont::Style style;
    bool underline;
    bool strikeOut;

    bool operator==(const FontLook &) const = default;
};

FontLook lookOf(const UrlLabel &label)
{
    const QFont font = label.font();
    // The values are matched to the fields by position, so this order must follow the declaration
    // of FontLook. pointSizeF gives -1 for a font sized in pixels; two such fonts of different
    // size would look equal here.
    return {font.fixedPitch(), font.styleHint(),  label.fontColor(),
            font.family(),     font.pointSizeF(), font.weight(),
            font.style(),      font.underline(),  font.strikeOut()};
}

} // namespace

TEST_F(UrlLabelTest, NewLabelIsBlueUnderlinedWithHandCursorAndOnePixelOutline)
{
    UrlLabel label;
    EXPECT_TRUE(label.font().underline());
    EXPECT_EQ(label.fontColor(), LabelColor(QColor(0, 0, 255)));
    EXPECT_TRUE(label.hoverFont().underline());
    EXPECT_EQ(label.hoverFontColor(), LabelColor(QColor(255, 0, 0)));
    EXPECT_EQ(label.cursor().shape(), Qt::PointingHandCursor);
    EXPECT_EQ(label.shadow(),
              (Shadow{ShadowStyle::Frame, QPalette::HighlightedText, ShadowSize::Small}));
    EXPECT_EQ(label.action().verb, ShellVerb::None);
    EXPECT_TRUE(label.action().path.isEmpty());

    RecordingSurface surface;
    label.setCaption("link");
    label.paint(surface);
    // The outline makes four draws and the caption one. The caption comes last, in the label's own
    // colour, so that it lies on top of the outline; the outline is underlined like the text.
    ASSERT_EQ(surface.draws.size(), 5u);
    EXPECT_EQ(surface.draws[0].color,
              label.palette().color(QPalette::Active, QPalette::HighlightedText));
    EXPECT_EQ(surface.draws[4].color, QColor(0, 0, 255));
    EXPECT_TRUE(surface.draws[0].font.underline());
}

TEST_F(UrlLabelTest, HoverShowsTheHoverFontAndLeavingRestoresTheSixAttributes)
{
    UrlLabel label;
    // This font differs from the hover font below in each attribute that FontLook holds, and the
    // two colours differ as well, so an attribute that is not swapped or not restored shows up in
    // a comparison.
    QFont own("DejaVu Serif");
    own.setPointSizeF(13);
    own.setBold(true);
    own.setItalic(true);
    own.setStrikeOut(true);
    own.setUnderline(false);
    label.setFont(own);
    label.setFontColor(QColor(0, 128, 0));
    QFont hover("DejaVu Sans Mono");
    hover.setPointSizeF(20);
    hover.setFixedPitch(true);
    hover.setStyleHint(QFont::Monospace);
    hover.setUnderline(true);
    label.setHoverFont(hover);
    const FontLook before = lookOf(label);
    // The signals come first, while the label still shows the font it is leaving.
    std::vector<QString> signalled;
    QObject::connect(&label, &TextLabel::entered,
                     [&] { signalled.push_back("entered " + label.font().family()); });
    QObject::connect(&label, &TextLabel::left,
                     [&] { signalled.push_back("left " + label.font().family()); });

    enter(label);
    const FontLook hovered = lookOf(label);
    EXPECT_EQ(hovered.family, "DejaVu Sans Mono");
    EXPECT_EQ(hovered.points, 20);
    EXPECT_TRUE(hovered.fixedPitch);
    EXPECT_TRUE(hovered.underline);
    EXPECT_FALSE(hovered.strikeOut);
    EXPECT_EQ(hovered.weight, QFont::Normal);
    EXPECT_EQ(hovered.color, LabelColor(QColor(255, 0, 0)));

    // A second enter without a leave between them signals again but must not save the look again:
    // the label would then remember the hover font as its own, and the leave below would restore
    // the wrong one.
    enter(label);
    EXPECT_EQ(lookOf(label), hovered);
    leave(label);
    EXPECT_EQ(lookOf(label), before);
    EXPECT_EQ(signalled, (std::vector<QString>{"entered DejaVu Serif", "entered DejaVu Sans Mono",
                                               "left DejaVu Sans Mono"}));
}

TEST_F(UrlLabelTest, LeaveWithoutEnterChangesNothing)
{
    UrlLabel label;
    label.setHoverFont(QFont("DejaVu Sans Mono", 20));
    const FontLook before = lookOf(label);
    // The whole font is compared as well, which also catches a change to an attribute that
    // FontLook leaves out.
    const QFont font = label.font();
    leave(label);
    EXPECT_EQ(lookOf(label), before);
    EXPECT_EQ(label.font(), font);
}

// Assistive technologies press the link through its accessible action: that is a click too.
TEST_F(UrlLabelTest, ClickOrPressActionAsksTheDesktopAndReportsWhatItCouldNotCarryOut)
{
    struct Case {
        const char *name;
        LinkAction action;
        bool desktopAccepts;
        bool asksDesktop;
        bool emitsClicked;
        bool emitsFailed;
    };
    // The desktop is asked only when there are both a verb and a path; otherwise the label emits
    // clicked and leaves the action to the program. {None, "/tmp"} thus gives no request and one
    // clicked signal. A request that is accepted emits neither signal, and one that is refused
    // emits only actionFailed.
    const Case cases[] = {
        {"new label", {}, true, false, true, false},
        {"open with empty path", {ShellVerb::Open, ""}, true, false, true, false},
        {"no verb", {ShellVerb::None, "/tmp"}, true, false, true, false},
        {"accepted explore", {ShellVerb::Explore, "/tmp"}, true, true, false, false},
        {"rejected explore", {ShellVerb::Explore, "/no/such/folder"}, false, true, false, true},
        {"accepted print", {ShellVerb::Print, "/tmp/report.txt"}, true, true, false, false},
    };
    for (const Case &c : cases) {
        for (const bool byAction : {false, true}) {
            // A new label for each pass starts the spies from zero. The request list belongs to
            // the fixture and outlives the label, so it is cleared by hand.
            UrlLabel label;
            label.setCaption("link");
            label.setAction(c.action);
            label.show();
            // show() only asks for the window; the click is sent once the window is really on the
            // screen.
            ASSERT_TRUE(QTest::qWaitForWindowExposed(&label));
            QSignalSpy clicked(&label, &UrlLabel::clicked);
            QSignalSpy failed(&label, &UrlLabel::actionFailed);
            requests.clear();
            accept = c.desktopAccepts;
            const std::string name = std::string(c.name) + (byAction ? ", press action" : "");

            if (byAction) {
                // Qt owns the returned interface and drops it with the label, so it is not deleted
                // here.
                QAccessibleInterface *link = QAccessible::queryAccessibleInterface(&label);
                ASSERT_NE(link, nullptr);
                ASSERT_NE(link->actionInterface(), nullptr);
                link->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
            } else {
                QTest::mouseClick(&label, Qt::LeftButton);
            }

            // An assertion, not an expectation, because the checks below read requests[0].
            ASSERT_EQ(requests.size(), c.asksDesktop ? 1u : 0u) << name;
            if (c.asksDesktop) {
                EXPECT_EQ(requests[0].verb, c.action.verb) << name;
                EXPECT_EQ(requests[0].path, c.action.path) << name;
            }
            EXPECT_EQ(clicked.count(), c.emitsClicked ? 1 : 0) << name;
            ASSERT_EQ(failed.count(), c.emitsFailed ? 1 : 0) << name;
            if (c.emitsFailed) {
                // The spy keeps signal arguments as QVariant, so the action has to be unpacked
                // before it can be compared.
                EXPECT_EQ(failed[0][0].value<LinkAction>(), c.action) << name;
            }
        }
    }
}

// xdg-open may answer only when the program it started ends: by then the label may have
// another action, or be gone.
TEST_F(UrlLabelTest, ALateRefusalNamesTheClickedActionAndOutlivesTheLabel)
{
    replyLater = true;
    const LinkAction clickedAction{ShellVerb::Open, "/tmp"};
    auto label = std::make_unique<UrlLabel>();
    label->setAction(clickedAction);
    QSignalSpy failed(label.get(), &UrlLabel::actionFailed);

    label->click();
    // The action changes while the first request is still open. The refusal below must report the
    // "/tmp" action that was clicked, not the one the label holds by then.
    label->setAction({ShellVerb::Open, "https://example.org/"});
    ASSERT_EQ(pendingReplies.size(), 1u);
    EXPECT_EQ(failed.count(), 0);
    pendingReplies[0](false);
    ASSERT_EQ(failed.count(), 1);
    EXPECT_EQ(failed[0][0].value<LinkAction>(), clickedAction);

    label->click();
    ASSERT_EQ(pendingReplies.size(), 2u);
    // The reply outlives the label, so calling it must not touch the destroyed object. Nothing is
    // expected after the call: returning from it without a crash is the result.
    label.reset();
    pendingReplies[1](false);
}

TEST_F(UrlLabelTest, AssistiveTechnologiesReadALinkNamedByItsCaptionAsShown)
{
    struct Case {
        const char *caption;
        bool showMnemonic;
        const char *accessibleName;
        const char *expected;
    };
    // With mnemonics shown, the single mark disappears and the doubled one is read as one
    // ampersand; with them off, the caption is read as it stands. An accessible name set on the
    // label takes precedence over the caption.
    const Case cases[] = {
        {"&Сайт && форум", true, "", "Сайт & форум"},
        {"&Сайт && форум", false, "", "&Сайт && форум"},
        {"site", true, "Сайт разработчика", "Сайт разработчика"},
    };
    for (const Case &c : cases) {
        QWidget group;
        // The group owns the label and deletes it at the end of each pass.
        auto *label = new UrlLabel(&group);
        label->setCaption(QString::fromUtf8(c.caption));
        label->setShowMnemonic(c.showMnemonic);
        label->setAccessibleName(QString::fromUtf8(c.accessibleName));
        label->setAction({ShellVerb::Open, "https://example.org/"});

        QAccessibleInterface *link = QAccessible::queryAccessibleInterface(label);
        ASSERT_NE(link, nullptr);
        EXPECT_EQ(link->role(), QAccessible::Link) << c.caption;
        EXPECT_EQ(link->text(QAccessible::Name), QString::fromUtf8(c.expected)) << c.caption;
        EXPECT_EQ(link->text(QAccessible::Description), QStringLiteral("https://example.org/"));
        EXPECT_EQ(link->actionInterface()->actionNames().value(0),
                  QAccessibleActionInterface::pressAction());

        // The interface obtained earlier follows the label's current state: once disabled, the
        // link offers no action to press.
        label->setEnabled(false);
        EXPECT_TRUE(link->actionInterface()->actionNames().isEmpty()) << c.caption;
    }
}

TEST_F(UrlLabelTest, CopyingFillsShadowActionCaptionAndFontButKeepsTheHoverFont)
{
    UrlLabel source;
    source.setCaption("Source");
    source.setShadow({.style = ShadowStyle::Top, .size = ShadowSize::Long});
    source.setAction({ShellVerb::Print, "/tmp/report.txt"});
    QFont font("DejaVu Serif", 15);
    source.setFont(font);
    source.setFontColor(QColor(0, 128, 0));
    source.setHoverFont(QFont("DejaVu Sans", 30));
    source.setHoverFontColor(QColor(1, 2, 3));

    UrlLabel destination;
    const QFont ownHover("DejaVu Sans Mono", 9);
    // Set before the copy, so that the test would notice if the settings overwrote it. The hover
    // colour is left at the red of a new label for the same reason.
    destination.setHoverFont(ownHover);
    // The settings carry shadow, caption, font and font colour. The action is not among them, and
    // a full copy takes the second call as well.
    destination.setSettings(source.settings());
    destination.setAction(source.action());

    EXPECT_EQ(destination.action(), source.action());
    EXPECT_EQ(destination.shadow(), source.shadow());
    EXPECT_EQ(destination.caption(), "Source");
    EXPECT_EQ(destination.font(), font);
    EXPECT_EQ(destination.fontColor(), LabelColor(QColor(0, 128, 0)));
    EXPECT_EQ(destination.hoverFont(), ownHover);
    EXPECT_EQ(destination.hoverFontColor(), LabelColor(QColor(255, 0, 0)));

    // The settings of a link also fit a plain shadow label, which has no action or hover font to
    // fill.
    ShadowLabel plain;
    plain.setSettings(source.settings());
    EXPECT_EQ(plain.shadow(), source.shadow());
    EXPECT_EQ(plain.caption(), "Source");
    EXPECT_EQ(plain.font(), font);
}

TEST_F(UrlLabelTest, MakerLinkSitsOnTheBannerAndOpensItsTarget)
{
    QWidget window;
    window.resize(752, 482);
    UrlLabel *label = createMakerLink(&window);
    window.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));

    EXPECT_EQ(label->pos(), QPoint(66, 47));
    EXPECT_EQ(label->caption(), makerLinkTarget().caption);
    // The label sizes itself to its caption, so the expected size is measured with the label's own
    // font and the same flags for tabs and mnemonic marks.
    const QRect extent = measured(label->font(), label->caption(), {},
                                  Qt::TextExpandTabs | Qt::TextShowMnemonic, label);
    EXPECT_EQ(label->size(), extent.size());
    EXPECT_EQ(QFontInfo(label->font()).pixelSize(), 21);
    EXPECT_TRUE(label->font().underline());
    EXPECT_EQ(label->fontColor(), LabelColor(QColor(Qt::white)));
    EXPECT_TRUE(label->isTransparent());
    EXPECT_EQ(label->shadow(),
              (Shadow{ShadowStyle::None, QPalette::HighlightedText, ShadowSize::Small}));
    EXPECT_EQ(label->action(), (LinkAction{ShellVerb::Open, makerLinkTarget().path}));
    EXPECT_EQ(label->cursor().shape(), Qt::PointingHandCursor);

    // For this link the hover look equals the resting look, so hovering must change neither size
    // nor colour.
    const QSize restSize = label->size();
    enter(*label);
    EXPECT_EQ(QFontInfo(label->font()).pixelSize(), 21);
    EXPECT_EQ(label->fontColor(), LabelColor(QColor(Qt::white)));
    EXPECT_EQ(label->size(), restSize);

    QSignalSpy clicked(label, &UrlLabel::clicked);
    QTest::mouseClick(label, Qt::LeftButton);
    ASSERT_EQ(requests.size(), 1u);
    EXPECT_EQ(requests[0].verb, ShellVerb::Open);
    EXPECT_EQ(requests[0].path, makerLinkTarget().path);
    // The desktop accepted the request, so clicked stays silent.
    EXPECT_EQ(clicked.count(), 0);
}

TEST(MakerLinkTarget, IsTheBuildsWebAddressOrElseTheGuideBesideTheProgram)
{
    struct Case {
        const char *webAddress;
        const char *programFolder;
        const char *guidePath;
        MakerLinkTarget expected;
    };
    const QString guide = QStringLiteral("Руководство пользователя");
    // A web address wins and is shown by its host name alone. Without one, the guide's path is
    // resolved against the program folder and its ".." is folded away: "/usr/bin" with
    // "../share/nakopus/user-guide.html" gives "/usr/share/nakopus/user-guide.html". A trailing
    // slash on the folder makes no difference, and a drive letter is kept.
    const Case cases[] = {
        {"https://nakopus.example.org/guide/",
         "/usr/bin",
         "../share/nakopus/user-guide.html",
         {"nakopus.example.org", "https://nakopus.example.org/guide/"}},
        {"",
         "/usr/bin",
         "../share/nakopus/user-guide.html",
         {guide, "/usr/share/nakopus/user-guide.html"}},
        {"",
         "/home/saver/opt/nakopus/bin/",
         "../share/nakopus/user-guide.html",
         {guide, "/home/saver/opt/nakopus/share/nakopus/user-guide.html"}},
        {"",
         "C:/Users/saver/AppData/Local/Programs/Nakopus",
         "user-guide.html",
         {guide, "C:/Users/saver/AppData/Local/Programs/Nakopus/user-guide.html"}},
    };
    for (const Case &c : cases)
        EXPECT_EQ(makerLinkTarget(c.webAddress, c.programFolder, c.guidePath), c.expected)
            << c.webAddress << " " << c.programFolder;
}

// Run from the build folder, the program opens the guide the build rendered, in the window's
// language.
TEST(MakerLinkTarget, TheBuiltProgramFindsTheRenderedRussianGuide)
{
    // The empty web address forces the choice of the local guide; the folder and the guide's
    // relative path are macros supplied by the build.
    const QString path =
        makerLinkTarget({}, QStringLiteral(NAKOPUS_BUILT_PROGRAM_FOLDER), NAKOPUS_USER_GUIDE).path;
    QFile page(path);
    ASSERT_TRUE(page.open(QIODevice::ReadOnly)) << path.toStdString();
    const QString html = QString::fromUtf8(page.readAll());
    EXPECT_TRUE(html.contains(QStringLiteral("<meta charset=\"utf-8\">")));
    EXPECT_TRUE(html.contains(QStringLiteral("<html lang=\"ru\">")));
    EXPECT_TRUE(html.contains(QStringLiteral("<h1>Накопус — руководство пользователя</h1>")));
    // Its pictures, shared with the English guide, lie where its relative paths lead.
    const QDir folder = QFileInfo(path).dir();
    // Captures the path between the quotes, and only where src directly follows the tag's name.
    const QRegularExpression picture(QStringLiteral("<img src=\"([^\"]+)\""));
    int pictures = 0;
    for (auto match = picture.globalMatch(html); match.hasNext(); ++pictures) {
        const QString source = match.next().captured(1);
        EXPECT_TRUE(QFileInfo(folder.filePath(source)).isFile()) << source.toStdString();
    }
    // Without this check a page with no pictures at all would pass the loop above unnoticed.
    EXPECT_GT(pictures, 0);
}
