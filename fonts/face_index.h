#pragma once

#include "fonts/fontconfig_objects.h"

#include <QFont>
#include <QHash>
#include <QString>
#include <QStringList>

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>
#include <utility>
#include <vector>

// The installed faces as Qt's font database registers them, found without
// it, for those who ask which face Qt takes (specimen_face), which faces it
// might take (coverage) and under which name it keeps a face (the details
// window).
//
// Qt registers fontconfig's faces in the order fontconfig lists them: each
// under its first family name and under each sub-family (forEachFurtherName),
// in a foundry told apart from the family's others by its name, case aside
// (qtFoundryOf), as a style found by its style name when both have one and
// otherwise by its slant, weight (qtWeightOf) and width, a later face of a
// style replacing the earlier. Its further names of another kind are
// aliases, which it lists under no family.
namespace fonts {

// The weight Qt's font database gives a face of fontconfig's weight:
// fontconfig's named weights stand for Qt's, a weight between two of them
// between theirs, in proportion.
int qtWeightOf(int fontconfigWeight);

// The foundry under which Qt's font database registers the face: the
// pattern's bytes read as Latin-1 (an OpenType vendor ID is four bytes,
// padded with spaces, and fontconfig passes them on as they are), empty
// where fontconfig names none.
QString qtFoundryOf(const FcPattern *face);

// Each further family name of the face, in fontconfig's order, as Qt's font
// database takes it: a name of the first name's language with a style name
// of its own is a sub-family, which Qt registers the face in under that
// style (`style` is it); any other is an alias of the first name (`style`
// is null). The pattern keeps the strings.
void forEachFurtherName(const FcPattern *face, const std::function<void(const char *name, const char *style)> &take);

// The family and style name under which Qt's font database keeps the face
// for a name it goes by (case aside): its first family name and style
// name, or the sub-family of that name and its style. A name that is an
// alias of the face, or none of its names, gives the first.
struct QtName {
    QString family;
    QString style;
};
QtName qtNameOf(const FcPattern *face, const QString &name);

// How Qt reads a name: "Family [Foundry]" as a family of one foundry's,
// anything else as a family of any foundry (an empty foundry).
std::pair<QString, QString> familyAndFoundry(const QString &name);

// A style as Qt's font database keys it: QFont's style, Qt's weight, the
// width as a stretch (never 0, which asks for any).
struct StyleKey {
    int style = QFont::StyleNormal;
    int weight = QFont::Normal;
    int stretch = QFont::Unstretched;
    bool operator==(const StyleKey &) const = default;
};
StyleKey styleKeyOf(const FcPattern *face);

// Qt's distance of a style from the one asked for (QFontDatabase's
// bestStyle): upright before italic, then a tenth of the weight's distance
// and the width's.
int qtDistance(const StyleKey &asked, const StyleKey &style);

// A face by its file and index, with its pattern as fontconfig lists it,
// every property its rules may test; shared, fontconfig counts its
// references.
struct ListedFace {
    std::string file;
    int index = 0;
    std::shared_ptr<FcPattern> pattern;
};
// The face listed with a reference of its own.
ListedFace listedFaceOf(FcPattern *face);

// The index over fontconfig's sets as they stood when it was built. Once
// built it changes no more: any thread may ask it, sharing no lock.
class FaceIndex {
public:
    // A face as registered in a family: its own style and the style name
    // it is registered under there (a sub-family's own). Its pattern, and
    // the character set that the pattern keeps, live as long as the index.
    struct Face {
        FcPattern *pattern = nullptr;
        const FcCharSet *charset = nullptr;
        StyleKey key;
        std::string styleName;
    };
    // One style of a foundry, as Qt keeps it: the key of the first face
    // registered under it, the face of the last.
    struct Style {
        StyleKey key;
        std::string name;
        FcPattern *face = nullptr;
    };
    struct Foundry {
        QString name;
        std::vector<Style> styles;
        // Every face registered in the foundry, in the order registered,
        // those that a later one replaced too.
        std::vector<Face> faces;
    };
    struct Family {
        QString name;
        // Case-folded, as Qt orders its families.
        QString folded;
        std::vector<Foundry> foundries;
        // Which face Qt takes depends on the order in which it registered
        // the faces: several foundries make the family, or one makes two
        // faces of one style name or of one weight, width and slant.
        bool orderMatters = false;
        // Among the index's families, from 0 to familyCount().
        int position = 0;
    };

    explicit FaceIndex(const fc::FontSets &sets);
    FaceIndex(const FaceIndex &) = delete;
    FaceIndex &operator=(const FaceIndex &) = delete;

    // Whether the index is of these very sets.
    bool current(const fc::FontSets &sets) const { return sets == m_sets; }

    int familyCount() const { return int(m_families.list.size()); }
    // The family of the name, case aside; null where no face's family goes
    // by it.
    const Family *family(const QString &name) const;
    // Whether some face goes by the name, as a family or an alias.
    bool goesBy(const QString &name) const;
    // The face of that file and index, as listed: its variable pattern or
    // the instance that shares its file and index (fontconfig lists both
    // for a variable font's default instance), the other where it has no
    // such face.
    FcPattern *listed(const std::string &file, int index, bool variable = false) const;

    // The face Qt's font database takes for the name in the style
    // (QFontDatabase's match, bestFoundry and bestStyle), reading
    // "Family [Foundry]" as Qt does; null where no face goes by it.
    FcPattern *qtsChoice(const QString &name, const StyleKey &asked) const;
    // The same for a family's whole name, read as no foundry's, and the
    // faces of the foundry (of any where it is empty).
    FcPattern *qtsChoice(const QString &family, const QString &foundry, const StyleKey &asked) const;

    // Every face of the family as the program lists it (of every foundry,
    // or of one as "Family [Foundry]"), each once, in the order registered;
    // none for a name that no face's family goes by.
    std::vector<ListedFace> facesOf(const QString &name) const;
    // The style names that Qt's font database lists for the family name
    // (QFontDatabase::styles): a style's own name, or for a style that has
    // none (a variable font's variable pattern) Qt's words for its weight
    // and slant, which another style may have as its name.
    QStringList styleNames(const QString &name) const;

private:
    struct Families {
        std::vector<Family> list;
        QHash<QString, int> byFolded;
        // Each name as a face spells it: the list asks by these, and
        // finding them needs no case folding.
        QHash<QString, int> bySpelling;
        const Family *find(const QString &folded) const;
    };
    // A variable font's variable pattern has the file and index of its
    // default instance; Qt registers both.
    struct FaceKey {
        std::string_view file;
        int index = 0;
        bool variable = false;
        bool operator==(const FaceKey &) const = default;
    };
    struct FaceKeyHash {
        size_t operator()(const FaceKey &key) const
        {
            return std::hash<std::string_view>()(key.file) ^ size_t(key.index) ^ size_t(key.variable);
        }
    };
    // The family of the name as facesOf reads it, and the foundry it
    // names; null where no family goes by it.
    std::pair<const Family *, QString> listedFamily(const QString &name) const;

    static void registerFace(Families &families, QHash<QString, QStringList> *aliases, FcPattern *pattern,
                             FcPattern *face);
    const Family &registeredInQtsOrder(const Family &family, Families &registered) const;

    fc::Config m_config;
    fc::FontSets m_sets;
    // Every face of the sets, each holding a reference.
    std::unordered_map<FaceKey, fc::Pattern, FaceKeyHash> m_faces;
    Families m_families;
    // Every family, in Qt's order.
    std::vector<const Family *> m_sorted;
    // The families each alias stands for, by their case-folded names.
    QHash<QString, QStringList> m_aliases;
};

// The index of the faces as it stands, built again when fontconfig's
// configuration or its font sets changed (an application font added). Take
// it where those may have changed since: on the interface thread, or on a
// worker at start-up, before any can; then ask it on any thread.
std::shared_ptr<const FaceIndex> faceIndex();

// The faces of the family in the index as it stands (FaceIndex::facesOf).
std::vector<ListedFace> facesOf(const QString &name);

} // namespace fonts
