// Reading object blocks into a root that is already read: the components that a form
// file edited on disk adds.
#pragma once

#include <utility>
#include <vector>

#include "streaming_syntax.h"
#include "vcl/classes.h"

namespace vcl::streaming {

// Reads each block as the reader reads a nested object of a form text: a component
// constructed with `root` as its owner and the paired component of the root as its
// parent component, named, given its properties (references may name any component of
// the root, new ones included), then Loaded once all are read; their values join the
// root's stored values. Raises ReadFailure, having created nothing, for what the reader
// would refuse.
void ReadComponentBlocks(TComponent* root, std::vector<std::pair<TComponent*, ObjectBlock>> blocks);

}  // namespace vcl::streaming
