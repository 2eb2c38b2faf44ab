// "Fonts like this one" over families that are copies of one design under
// unrelated names: for each group given, where each member ranks among
// every measured family by shape as --similar-to ranks them (not only
// within the 20 it lists), and each member's measures in units of their
// spread over every family, so that a group that does not come out near
// shows which measure keeps it apart.
// Usage: typorium_similar_clones "Family A|Family B|..." ...
// Prints, for each group, a line a member ("rank MEMBER OTHER N") and a
// line of its measures ("shape MEMBER m1 m2 ..."), tab-separated.
#include "app/chosen_families.h"
#include "font_kinds/family_kinds.h"
#include "font_kinds/similar_fonts.h"

#include <QApplication>

#include <cstdio>

int main(int argc, char **argv)
{
    QApplication application(argc, argv);
    const QStringList all = app::listedFamilies();
    const QHash<QString, font_kinds::FamilyKinds> measured =
        font_kinds::measureFamilies(all, &font_kinds::measureFace, font_kinds::kindsCachePath());
    std::vector<font_kinds::Shape> shapes;
    shapes.reserve(size_t(all.size()));
    for (const QString &name : all)
        shapes.push_back(measured.value(name).shape);
    const font_kinds::Shape spread = font_kinds::spreadOf(shapes);
    const char *measures[] = {"x-height", "cap-height", "width",     "stem-weight", "contrast",
                              "serifs",   "slant",      "roundness", "spacing"};
    std::printf("measures");
    for (const char *name : measures)
        std::printf("\t%s", name);
    std::printf("\n");
    for (int group = 1; group < argc; ++group) {
        const QStringList members = QString::fromUtf8(argv[group]).split(u'|');
        for (const QString &member : members) {
            const int of = int(all.indexOf(member));
            if (of < 0) {
                std::printf("missing\t%s\n", qPrintable(member));
                continue;
            }
            const std::vector<int> order = font_kinds::mostAlike(shapes, of, int(shapes.size()));
            for (const QString &other : members) {
                if (other == member)
                    continue;
                const auto at = std::find(order.begin(), order.end(), int(all.indexOf(other)));
                std::printf("rank\t%s\t%s\t%d\n", qPrintable(member), qPrintable(other),
                            at == order.end() ? -1 : int(at - order.begin()) + 1);
            }
            std::printf("shape\t%s", qPrintable(member));
            for (int m = 0; m < font_kinds::ShapeMeasures; ++m)
                std::printf("\t%.2f", spread[m] > 0 ? shapes[size_t(of)][m] / spread[m] : 0.0);
            std::printf("\n");
        }
    }
    return 0;
}
