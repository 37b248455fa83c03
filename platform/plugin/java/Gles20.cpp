// android.opengl.GLES20: the desktop GL has 24-bit depth buffers.
#include "platform/plugin/java/JavaClass.h"

namespace ardel::platform::javaclass {

namespace {

const Entry kGles20Statics[] = {
    {"glGetString", [](const Call&) -> JavaValue { return String(u"GL_OES_depth24 GL_OES_packed_depth_stencil"); }},
};

const Entry kGles20Fields[] = {
    {"GL_EXTENSIONS", [](const Call&) -> JavaValue { return int32_t{0x1F03}; }},
};

}  // namespace

const JavaClass kGles20{
    .name = "android.opengl.GLES20", .findable = true, .statics = kGles20Statics, .staticFields = kGles20Fields};

}  // namespace ardel::platform::javaclass
