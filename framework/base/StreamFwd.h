// Forward declarations of the byte stream types, for value types that declare
// their own binary form (Serialize / Deserialize) without pulling in the
// stream classes.
#pragma once

namespace ardel::java::io {

class InputStream;
class OutputStream;

}  // namespace ardel::java::io
