// The benchmark's sample class again, as a QObject with the same forty properties
// declared to Qt's meta-object compiler.
#pragma once

#include <QObject>
#include <QString>

#include "../sample.h"

namespace bench {

// Declares a QObject whose accessors and fields are generated from the property lists of sample.h,
// while its Q_PROPERTY lines are written by hand. A list macro applies one of the macros below to
// each name: for Caption they make GetCaption, SetCaption and the field FCaption. Reads and writes
// through the meta-object end in these same accessors, whose bodies are in qt_sample.cpp.
#define BENCH_QT_ACCESSORS(Type, ParamType, Name) \
    Type Get##Name() const;                       \
    void Set##Name(ParamType value);
#define BENCH_QT_INTEGER_ACCESSORS(Name) BENCH_QT_ACCESSORS(int, int, Name)
#define BENCH_QT_STRING_ACCESSORS(Name) BENCH_QT_ACCESSORS(QString, const QString&, Name)
// Align is unqualified here and in the field macro because both expand inside the class, after the
// enumeration is declared.
#define BENCH_QT_ENUM_ACCESSORS(Name) BENCH_QT_ACCESSORS(Align, Align, Name)
#define BENCH_QT_BOOLEAN_ACCESSORS(Name) BENCH_QT_ACCESSORS(bool, bool, Name)
#define BENCH_QT_INTEGER_FIELD(Name) int F##Name = 0;
// Each text starts as its own property's name, so FHint holds "Hint". QStringLiteral keeps the
// characters in static data, so constructing the sample needs no heap allocation for them.
#define BENCH_QT_STRING_FIELD(Name) QString F##Name = QStringLiteral(#Name);
#define BENCH_QT_ENUM_FIELD(Name) Align F##Name = baCenter;
#define BENCH_QT_BOOLEAN_FIELD(Name) bool F##Name = true;

// The Q_PROPERTY lines must be kept in step with the lists by hand. A line whose accessors are not
// generated fails to compile, but a name added only to the lists compiles and stays unknown to the
// meta-object, so a grid fill would miss it. The order of the lines is also the order of the
// property indexes, and so of the cells that FillByMetaObject writes.
class QtBenchSample : public QObject {
    Q_OBJECT
    // The meta-object compiler reads these lines as they stand, so they are spelled out.
    Q_PROPERTY(int Left READ GetLeft WRITE SetLeft)
    Q_PROPERTY(int Top READ GetTop WRITE SetTop)
    Q_PROPERTY(int Width READ GetWidth WRITE SetWidth)
    Q_PROPERTY(int Height READ GetHeight WRITE SetHeight)
    Q_PROPERTY(int Tag READ GetTag WRITE SetTag)
    Q_PROPERTY(int TabOrder READ GetTabOrder WRITE SetTabOrder)
    Q_PROPERTY(int HelpContext READ GetHelpContext WRITE SetHelpContext)
    Q_PROPERTY(int MaxLength READ GetMaxLength WRITE SetMaxLength)
    Q_PROPERTY(int Spacing READ GetSpacing WRITE SetSpacing)
    Q_PROPERTY(int Margin READ GetMargin WRITE SetMargin)
    Q_PROPERTY(int Indent READ GetIndent WRITE SetIndent)
    Q_PROPERTY(int Columns READ GetColumns WRITE SetColumns)
    Q_PROPERTY(int RowCount READ GetRowCount WRITE SetRowCount)
    Q_PROPERTY(int ColCount READ GetColCount WRITE SetColCount)
    Q_PROPERTY(QString Caption READ GetCaption WRITE SetCaption)
    Q_PROPERTY(QString Hint READ GetHint WRITE SetHint)
    Q_PROPERTY(QString Text READ GetText WRITE SetText)
    Q_PROPERTY(QString HelpKeyword READ GetHelpKeyword WRITE SetHelpKeyword)
    Q_PROPERTY(QString Title READ GetTitle WRITE SetTitle)
    Q_PROPERTY(QString Prefix READ GetPrefix WRITE SetPrefix)
    Q_PROPERTY(QString Suffix READ GetSuffix WRITE SetSuffix)
    Q_PROPERTY(QString EditMask READ GetEditMask WRITE SetEditMask)
    Q_PROPERTY(QString Filter READ GetFilter WRITE SetFilter)
    Q_PROPERTY(QString Category READ GetCategory WRITE SetCategory)
    Q_PROPERTY(QString GroupName READ GetGroupName WRITE SetGroupName)
    Q_PROPERTY(QString Comment READ GetComment WRITE SetComment)
    Q_PROPERTY(Align Alignment READ GetAlignment WRITE SetAlignment)
    Q_PROPERTY(Align Layout READ GetLayout WRITE SetLayout)
    Q_PROPERTY(Align TitleAlign READ GetTitleAlign WRITE SetTitleAlign)
    Q_PROPERTY(Align CaptionAlign READ GetCaptionAlign WRITE SetCaptionAlign)
    Q_PROPERTY(Align HintAlign READ GetHintAlign WRITE SetHintAlign)
    Q_PROPERTY(Align TextAlign READ GetTextAlign WRITE SetTextAlign)
    Q_PROPERTY(Align PrefixAlign READ GetPrefixAlign WRITE SetPrefixAlign)
    Q_PROPERTY(Align SuffixAlign READ GetSuffixAlign WRITE SetSuffixAlign)
    Q_PROPERTY(bool Enabled READ GetEnabled WRITE SetEnabled)
    Q_PROPERTY(bool Visible READ GetVisible WRITE SetVisible)
    Q_PROPERTY(bool ReadOnly READ GetReadOnly WRITE SetReadOnly)
    Q_PROPERTY(bool AutoSize READ GetAutoSize WRITE SetAutoSize)
    Q_PROPERTY(bool ShowHint READ GetShowHint WRITE SetShowHint)
    Q_PROPERTY(bool TabStop READ GetTabStop WRITE SetTabStop)

public:
    // The values run from 0 to 3 in the order of the names that FillByHand indexes in
    // property_grid_bench.cpp.
    enum Align { baLeft, baCenter, baRight, baJustify };
    // Registers the key names with the meta-object; isEnumType and valueToKey in the grid fill
    // depend on it.
    Q_ENUM(Align)

    BENCH_INTEGER_PROPERTIES(BENCH_QT_INTEGER_ACCESSORS)
    BENCH_STRING_PROPERTIES(BENCH_QT_STRING_ACCESSORS)
    BENCH_ENUM_PROPERTIES(BENCH_QT_ENUM_ACCESSORS)
    BENCH_BOOLEAN_PROPERTIES(BENCH_QT_BOOLEAN_ACCESSORS)

private:
    // Only the accessors reach these fields, as no Q_PROPERTY line uses MEMBER, so a meta-object
    // access includes the accessor call that a direct one makes.
    BENCH_INTEGER_PROPERTIES(BENCH_QT_INTEGER_FIELD)
    BENCH_STRING_PROPERTIES(BENCH_QT_STRING_FIELD)
    BENCH_ENUM_PROPERTIES(BENCH_QT_ENUM_FIELD)
    BENCH_BOOLEAN_PROPERTIES(BENCH_QT_BOOLEAN_FIELD)
};

}  // namespace bench
