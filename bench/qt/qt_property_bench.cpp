// The same property work through Qt's meta-object: QMetaProperty::read and write on
// the Q_PROPERTY twins of the sample's properties.
#include <benchmark/benchmark.h>

#include <QMetaProperty>
#include <QVariant>
#include <vector>

#include "qt_sample.h"

namespace bench {
namespace {

// Times property reads, writes and a whole grid fill through Qt's meta-object. Each
// single-property loop gets its QMetaProperty from here first, so only the access is measured. The
// benchmark names reuse the groups IntegerRead, IntegerWrite, StringRead, StringWrite and
// GridFill40, so in a common run these become peers of the type information versions.
QMetaProperty QtProperty(const char* name) {
    const QMetaObject& meta = QtBenchSample::staticMetaObject;
    // An unknown name gives index -1 and so an invalid QMetaProperty, whose reads return an empty
    // QVariant instead of failing loudly.
    return meta.property(meta.indexOfProperty(name));
}

void IntegerReadQt(benchmark::State& state) {
    QtBenchSample sample;
    QMetaProperty prop = QtProperty("Left");
    for (auto _ : state) {
        benchmark::DoNotOptimize(&sample);
        benchmark::DoNotOptimize(prop.read(&sample).toInt());
    }
}

void IntegerWriteQt(benchmark::State& state) {
    QtBenchSample sample;
    QMetaProperty prop = QtProperty("Left");
    int value = 0;
    for (auto _ : state) {
        benchmark::DoNotOptimize(&sample);
        // Wrapping the integer in a QVariant is part of each timed write; the string peer wraps
        // its two texts before the loop.
        prop.write(&sample, QVariant(++value));
    }
}

void StringReadQt(benchmark::State& state) {
    QtBenchSample sample;
    QMetaProperty prop = QtProperty("Caption");
    for (auto _ : state) {
        benchmark::DoNotOptimize(&sample);
        QString text = prop.read(&sample).toString();
        benchmark::DoNotOptimize(text);
    }
}

void StringWriteQt(benchmark::State& state) {
    QtBenchSample sample;
    QMetaProperty prop = QtProperty("Caption");
    const QVariant texts[2] = {QStringLiteral("OK"), QStringLiteral("Cancel")};
    size_t i = 0;
    for (auto _ : state) {
        benchmark::DoNotOptimize(&sample);
        prop.write(&sample, texts[++i & 1]);
    }
}

// A Qt inspector's fill: every property of the class read and turned into text, the
// enumerations by their key names.
void FillByMetaObject(const QObject* object, std::vector<QString>& cells) {
    const QMetaObject* meta = object->metaObject();
    // Property indexes start with the inherited ones, so QObject's own are skipped. With its
    // single objectName, Left has index 1 and goes to cell 0, and TabStop has index 40 and goes to
    // cell 39; `cells` must already be that long.
    const int first = QObject::staticMetaObject.propertyCount();
    for (int i = first; i < meta->propertyCount(); ++i) {
        QMetaProperty prop = meta->property(i);
        QVariant value = prop.read(object);
        // An enumeration value of 1 becomes "baCenter" here, where toString alone would not be
        // sure to give the key name.
        cells[static_cast<size_t>(i - first)] =
            prop.isEnumType() ? QString::fromLatin1(prop.enumerator().valueToKey(value.toInt()))
                              : value.toString();
    }
}

void GridFillQt(benchmark::State& state) {
    QtBenchSample sample;
    std::vector<QString> cells(SamplePropertyCount);
    for (auto _ : state) {
        benchmark::DoNotOptimize(&sample);
        FillByMetaObject(&sample, cells);
        benchmark::DoNotOptimize(cells.data());
    }
}

BENCHMARK(IntegerReadQt)->Name("IntegerRead/QMetaProperty");
BENCHMARK(IntegerWriteQt)->Name("IntegerWrite/QMetaProperty");
BENCHMARK(StringReadQt)->Name("StringRead/QMetaProperty");
BENCHMARK(StringWriteQt)->Name("StringWrite/QMetaProperty");
BENCHMARK(GridFillQt)->Name("GridFill40/QMetaObject");

}  // namespace
}  // namespace bench
