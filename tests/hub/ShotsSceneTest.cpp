/*
 * Parses small scene scripts and compares the flow steps they turn into. A Scene takes a name and
 * the script text, and steps() fills in the variables, unrolls foreach-qml blocks and returns
 * typed steps whose text, properties, ms or size hold the arguments. The steps are only inspected
 * here, not run. Mistakes have to surface as std::invalid_argument, and the last test covers the
 * rule for picture names.
 */
#include "QtPrinters.h"
#include "Scene.h"

#include <QFile>
#include <QTemporaryDir>
#include <QUrl>
#include <gtest/gtest.h>

using kelu::host::FlowStep;
using kelu::shots::Scene;

namespace {
// THEME holds a whole JSON member, name included, so a script writes ${THEME} where a member would
// stand, without quotes around it.
const QHash<QString, QString> kVariables{{"API_BASE_URL", "http://127.0.0.1:9"},
                                         {"API_KEY", "k"},
                                         {"THEME", R"("theme":{"colors":{}})"}};
} // namespace

TEST(ShotsScene, SubstitutesVariablesIntoSteps) {
    const Scene scene("s", "# comment\n"
                           "launch {\"apiBaseUrl\":\"${API_BASE_URL}\",${THEME}}\n"
                           "\n"
                           "wait-route directory 100\n"
                           "shot main\n");
    const auto steps = scene.steps(kVariables);
    // Of the five lines, the comment and the blank one give no step.
    ASSERT_EQ(steps.size(), 3);
    EXPECT_EQ(steps[0].kind, FlowStep::Kind::Launch);
    EXPECT_EQ(steps[0].text, R"({"apiBaseUrl":"http://127.0.0.1:9","theme":{"colors":{}}})");
    EXPECT_EQ(steps[2].kind, FlowStep::Kind::Shot);
    EXPECT_EQ(steps[2].text, "main");
}

TEST(ShotsScene, ForeachQmlRepeatsItsLinesPerPageInNameOrder) {
    QTemporaryDir dir;
    // B is created before A so that creation order cannot pass for name order, and notes.txt has
    // to be left out.
    for (const char* name : {"B.qml", "A.qml", "notes.txt"}) {
        QFile file(dir.filePath(QString::fromLatin1(name)));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    }
    // arg() fills only the folder into %1; the ${...} names are left for Scene to replace once per
    // page.
    const Scene scene("g", QStringLiteral("launch {}\n"
                                          "foreach-qml %1\n"
                                          "open-page ${PAGE_URL}\n"
                                          "shot ${PAGE}\n"
                                          "end\n"
                                          "quit\n")
                               .arg(dir.path()));
    const auto steps = scene.steps(kVariables);
    // One launch, two steps for each of the two pages and one quit: 1 + 2 * 2 + 1 = 6.
    ASSERT_EQ(steps.size(), 6);
    EXPECT_EQ(steps[1].kind, FlowStep::Kind::OpenPage);
    EXPECT_EQ(steps[1].text, QUrl::fromLocalFile(dir.filePath("A.qml")).toString());
    // PAGE is the file name without its .qml ending, while PAGE_URL is the full file URL.
    EXPECT_EQ(steps[2].text, "A");
    EXPECT_EQ(steps[4].text, "B");
    EXPECT_EQ(steps[5].kind, FlowStep::Kind::Quit);
}

TEST(ShotsScene, ObjectStepsAndPageProperties) {
    const Scene scene("p", "open-page qrc:/P.qml {\"host\":\"workout\",\"id\":2}\n"
                           "open-page qrc:/P.qml\n"
                           "tap-object exerciseSoundButton\n"
                           "wait-object exerciseVideo 1500\n");
    const auto steps = scene.steps(kVariables);
    ASSERT_EQ(steps.size(), 4);
    EXPECT_EQ(steps[0].text, "qrc:/P.qml");
    EXPECT_EQ(steps[0].properties, (QVariantMap{{"host", "workout"}, {"id", 2}}));
    // The second open-page must not inherit the properties of the first.
    EXPECT_TRUE(steps[1].properties.isEmpty());
    EXPECT_EQ(steps[2].kind, FlowStep::Kind::TapObject);
    EXPECT_EQ(steps[2].text, "exerciseSoundButton");
    EXPECT_EQ(steps[3].kind, FlowStep::Kind::WaitObject);
    EXPECT_EQ(steps[3].text, "exerciseVideo");
    EXPECT_EQ(steps[3].ms, 1500);
}

TEST(ShotsScene, ResizeTakesTheWindowsNewWidthAndHeight) {
    const auto steps = Scene("r", "resize 390 669\n").steps(kVariables);
    ASSERT_EQ(steps.size(), 1);
    EXPECT_EQ(steps[0].kind, FlowStep::Kind::Resize);
    EXPECT_EQ(steps[0].size, QSize(390, 669));
}

TEST(ShotsScene, ForeachQmlOverAnEmptyFolderAddsNothing) {
    QTemporaryDir dir;
    // With no page to repeat for, the block's lines vanish, and ${PAGE} inside it is no error.
    const Scene scene("g", QStringLiteral("foreach-qml %1\nshot ${PAGE}\nend\n").arg(dir.path()));
    EXPECT_TRUE(scene.steps(kVariables).isEmpty());
}

// Construction and steps() stand in the same checked expression, so it does not matter which of
// the two rejects the script. The variables are the valid ones, which leaves the script text as
// the only cause.
TEST(ShotsScene, RejectsMistakes) {
    for (const char* text : {
             "launch {${NOPE}}\n",          // unknown variable
             "shot ../escape\n",            // picture names are file names, not paths
             "shot a/b\n",                  //
             "shot ${PAGE}\n",              // ${PAGE} only inside foreach-qml
             "foreach-qml /tmp\nshot x\n",  // no end
             "end\n",                       // end without block
             "foreach-qml\nend\n",          // no folder
             "open-page\n",                 // no URL
             "open-page qrc:/P.qml [1]\n",  // properties are an object
             "open-page qrc:/P.qml {x\n",   //
             "tap-object\n",                // no objectName
             "tap-object a b\n",            // objectNames have no spaces
             "wait-object exerciseVideo\n", // no time
             "resize 390\n",                // no height
             "resize 390 0\n",              // no empty window
             "resize 390 x\n",              //
             "frobnicate\n",                // unknown step
         })
        EXPECT_THROW(Scene("bad", QString::fromLatin1(text)).steps(kVariables),
                     std::invalid_argument)
            << text;
}

TEST(ShotsScene, PictureNames) {
    EXPECT_TRUE(Scene::isPictureName("main"));
    EXPECT_TRUE(Scene::isPictureName("Gallery_Buttons-2"));
    EXPECT_FALSE(Scene::isPictureName(""));
    EXPECT_FALSE(Scene::isPictureName("a b"));
    EXPECT_FALSE(Scene::isPictureName(".."));
}
