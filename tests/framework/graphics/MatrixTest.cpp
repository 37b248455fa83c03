// The affine transform: mapping, pre and post concatenation, pivots, NaN
// refusal (the matrix stays as it was), infinities, arrays, temporaries.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "framework/base/Exceptions.h"
#include "framework/graphics/Matrix.h"

using ardel::ArgumentException;
using ardel::Array;
using ardel::NullReferenceException;
using ardel::stage::ui::Matrix;

namespace {

// x and y are by-value copies that MapPoints overwrites in place, so callers can pass literals.
// The tolerance absorbs the rounding of the sine and cosine in the rotations.
void ExpectMaps(const Matrix& m, float x, float y, float ex, float ey) {
  m.MapPoints(x, y);
  EXPECT_NEAR(x, ex, 1e-4f);
  EXPECT_NEAR(y, ey, 1e-4f);
}

}  // namespace

TEST(MatrixTest, PostRotateNinetyTurnsTheXAxisOntoY) {
  Matrix m;
  m.PostRotate(90, 0, 0);
  ExpectMaps(m, 1, 0, 0, 1);
}

// Post leaves the scale first: (1, 1) doubles to (2, 2) and then moves by 10 to (12, 2). Pre moves
// first, so the origin goes to 10 and doubles to 20.
TEST(MatrixTest, PreAndPostTranslateOnAScaleOfTwo) {
  Matrix pre = Matrix::Scale(2, 2);
  pre.PreTranslate(10, 0);
  ExpectMaps(pre, 0, 0, 20, 0);  // the translation applies before the scale
  Matrix post = Matrix::Scale(2, 2);
  post.PostTranslate(10, 0);
  ExpectMaps(post, 0, 0, 10, 0);
  ExpectMaps(post, 1, 1, 12, 2);
}

TEST(MatrixTest, PivotsStayFixed) {
  struct Case {
    const char* what;
    Matrix m;
  } cases[] = {{"post scale", Matrix().PostScale(2, 2, 5, 5)},
               {"pre scale", Matrix().PreScale(3, 0.5f, 5, 5)},
               {"post rotate", Matrix().PostRotate(37, 5, 5)},
               {"pre rotate", Matrix().PreRotate(-120, 5, 5)}};
  // An identity matrix would pass this loop too, so the check after it maps a point off the pivot:
  // x = 6 lies 1 from the pivot, doubles to 2 and lands on 5 + 2 = 7.
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    ExpectMaps(c.m, 5, 5, 5, 5);
  }
  ExpectMaps(Matrix().PostScale(2, 2, 5, 5), 6, 5, 7, 5);
}

TEST(MatrixTest, ConcatenationOrder) {
  const Matrix t = Matrix::Translate(10, 0), s = Matrix::Scale(2, 2);
  ExpectMaps(Matrix().SetConcat(t, s), 1, 0, 22, 0);  // t first, then s
  ExpectMaps(Matrix(t).PostConcat(s), 1, 0, 22, 0);
  // Here the scale comes first: 1 * 2 + 10 = 12, against (1 + 10) * 2 = 22 above.
  ExpectMaps(Matrix(t).PreConcat(s), 1, 0, 12, 0);
  Matrix self = Matrix::Translate(1, 0);
  // The target is also both operands, so the product has to be worked out from the old values
  // before any is overwritten. Two steps of 1 give 2.
  self.SetConcat(self, self);
  ExpectMaps(self, 0, 0, 2, 0);
}

TEST(MatrixTest, NaNIsRefusedAndLeavesTheMatrixUnchanged) {
  const float nan = std::numeric_limits<float>::quiet_NaN();
  Matrix m = Matrix::Translate(3, 4);
  // One comparison after all the throws covers every call on m: a NaN in an angle, an offset, a
  // factor or a pivot must be refused before anything is written.
  const Matrix::Values before = m.Raw();
  EXPECT_THROW(m.PostRotate(nan), ArgumentException);
  EXPECT_THROW(m.PreRotate(nan, 1, 1), ArgumentException);
  EXPECT_THROW(m.PostTranslate(nan, 0), ArgumentException);
  EXPECT_THROW(m.PreTranslate(0, nan), ArgumentException);
  EXPECT_THROW(m.PostScale(nan, 1), ArgumentException);
  EXPECT_THROW(m.PreScale(1, 1, nan, 0), ArgumentException);
  EXPECT_THROW(m.SetRotate(nan), ArgumentException);
  EXPECT_THROW(Matrix::RotateTemporary(nan), ArgumentException);
  EXPECT_EQ(m.Raw(), before);
  const float inf = std::numeric_limits<float>::infinity();
  // Infinity is accepted and may change m, so this runs after the comparison.
  EXPECT_NO_THROW(m.PostRotate(inf));
  EXPECT_NO_THROW(Matrix().PostTranslate(inf, -inf));
}

TEST(MatrixTest, ArraysAndIdentity) {
  Matrix m;
  EXPECT_TRUE(m.IsIdentity());
  // Values go column by column, with the translation in slots 6 and 7. So (1, 1) maps to (2 + 5, 3
  // + 7) and (2, 0) to (4 + 5, 0 + 7).
  m.SetValues(Array<float>{2, 0, 0, 0, 3, 0, 5, 7, 1});
  EXPECT_FALSE(m.IsIdentity());
  Array<float> pts{1, 1, 2, 0};
  m.MapPoints(pts);
  EXPECT_EQ(pts[0], 7);
  EXPECT_EQ(pts[1], 10);
  EXPECT_EQ(pts[2], 9);
  EXPECT_EQ(pts[3], 7);
  Array<float> out(4);
  m.GetValues(out);
  EXPECT_EQ(out[0], 2);
  EXPECT_EQ(out[3], 0);
  // A default-made Array is null rather than empty.
  Array<float> absent;
  EXPECT_THROW(m.PostConcat(absent), NullReferenceException);
  EXPECT_THROW(m.PreConcat(absent), NullReferenceException);
  // Equality is identity.
  const Matrix copy(m);
  EXPECT_TRUE(m.Equals(&m));
  EXPECT_FALSE(m.Equals(&copy));
}

TEST(MatrixTest, TemporariesAreSharedPerKind) {
  Matrix& a = Matrix::TranslateTemporary(1, 2);
  // The second call refills the object a already refers to, so a now holds (3, 4) as well. A
  // temporary must be used or copied before the next one of its kind is asked for.
  Matrix& b = Matrix::TranslateTemporary(3, 4);
  EXPECT_EQ(&a, &b);
  ExpectMaps(b, 0, 0, 3, 4);
  EXPECT_NE(static_cast<void*>(&Matrix::ScaleTemporary(2, 2)), static_cast<void*>(&a));
}
