// The accessors of the Qt sample class.
#include "qt_sample.h"

namespace bench {

// Defines the plain getters and setters that qt_sample.h declares, one pair for each name in the
// shared property lists, so both files follow the same lists.
#define BENCH_QT_DEFINE(Type, ParamType, Name)       \
    Type QtBenchSample::Get##Name() const {          \
        return F##Name;                              \
    }                                                \
    void QtBenchSample::Set##Name(ParamType value) { \
        F##Name = value;                             \
    }
#define BENCH_QT_DEFINE_INTEGER(Name) BENCH_QT_DEFINE(int, int, Name)
#define BENCH_QT_DEFINE_STRING(Name) BENCH_QT_DEFINE(QString, const QString&, Name)
// The return type stands outside the class scope and needs QtBenchSample:: before Align; the
// parameter is already inside it.
#define BENCH_QT_DEFINE_ENUM(Name) BENCH_QT_DEFINE(QtBenchSample::Align, Align, Name)
#define BENCH_QT_DEFINE_BOOLEAN(Name) BENCH_QT_DEFINE(bool, bool, Name)

BENCH_INTEGER_PROPERTIES(BENCH_QT_DEFINE_INTEGER)
BENCH_STRING_PROPERTIES(BENCH_QT_DEFINE_STRING)
BENCH_ENUM_PROPERTIES(BENCH_QT_DEFINE_ENUM)
BENCH_BOOLEAN_PROPERTIES(BENCH_QT_DEFINE_BOOLEAN)

}  // namespace bench
