// Reads a text that names TMarker and prints what it made, or why it could not.
#include <iostream>
#include <memory>

#include "vcl/streaming.h"
#include "vcl/typinfo.h"

int main() {
    try {
        std::unique_ptr<vcl::TComponent> marker(
            vcl::ReadComponentFromText("object Marker1: TMarker\n  Size = 3\nend\n", nullptr));
        std::cout << marker->ClassName() << " " << vcl::GetOrdProp(marker.get(), "Size") << '\n';
        return 0;
    } catch (const vcl::EReadError& error) {
        std::cerr << error.Message << '\n';
        return 1;
    }
}
