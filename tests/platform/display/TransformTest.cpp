/*
 * Checks how display objects map points between their own frame, an ancestor's frame and the
 * stage, and how a matrix and the position, scale and rotation properties turn into each other. A
 * point travels outwards: each object scales it, turns it and then moves it, and hands the result
 * to its parent; globalToLocal undoes the whole chain. The y axis points down, so a positive angle
 * turns clockwise. Expected points are worked out by hand and compared within a small tolerance.
 */
#include "platform/display/Shape.h"
#include "platform/display/Sprite.h"
#include "platform/display/Stage.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

using namespace display;

namespace {

// The tolerance takes up rounding in sines and cosines; the cosine of 90 degrees, for one, does
// not come out as exactly 0. A failure is reported at the lines below and not at the caller's, so
// the printed values have to tell which check it was.
void expectNear(const Point& got, const Point& want, double tol = 1e-9) {
    EXPECT_NEAR(got.x, want.x, tol);
    EXPECT_NEAR(got.y, want.y, tol);
}

} // namespace

// A rotated parent holding a mirrored, scaled child holding a rotated, shrunk grandchild.
TEST(Transform, PointsThroughRotatedScaledAndMirroredChain) {
    Stage stage;
    auto parent = std::make_shared<Sprite>();
    parent->setX(100);
    parent->setY(50);
    parent->setRotation(90); // clockwise on screen: (x, y) -> (-y, x)
    stage.addChild(parent);
    auto child = std::make_shared<Sprite>();
    child->setX(10);
    child->setScaleX(-2); // mirrored
    parent->addChild(child);

    // (1, 0) turns into (0, 1), and the parent's position (100, 50) is added.
    expectNear(parent->localToGlobal({1, 0}), {100, 51});
    // (1, 0) -> (-2, 0) + (10, 0) = (8, 0) in the parent -> (0, 8) -> stage (100, 58).
    expectNear(child->localToGlobal({1, 0}), {100, 58});
    // (0, 3) -> (10, 3) in the parent -> (-3, 10) -> stage (97, 60).
    expectNear(child->localToGlobal({0, 3}), {97, 60});

    auto grandchild = std::make_shared<Shape>();
    // A turn inside a frame that is scaled by -2 along x alone gives a sheared result. One angle
    // and two scales could not describe the whole chain, so the way back needs a real matrix
    // inverse.
    grandchild->setRotation(-30);
    grandchild->setScaleX(0.5);
    grandchild->setScaleY(0.25);
    grandchild->setY(-7);
    child->addChild(grandchild);
    for (const Point p : {Point{0, 0}, Point{13, -4}, Point{-250, 77.5}}) {
        // Out to the stage and back must return the same point, also one far from the origin,
        // where errors in the angle would grow.
        expectNear(grandchild->globalToLocal(grandchild->localToGlobal(p)), p, 1e-9);
        // Going out to the stage and back down as far as the child cancels the parent and the
        // child, so what remains is the grandchild's own matrix.
        expectNear(child->globalToLocal(grandchild->localToGlobal(p)),
                   grandchild->transformMatrix().transformPoint(p), 1e-9);
    }
}

TEST(Transform, APointInAnAncestorsFrameLeavesOutTheAncestorsOwnPlacement) {
    Stage stage;
    auto view = std::make_shared<Sprite>();
    auto figure = std::make_shared<Sprite>();
    auto hand = std::make_shared<Shape>();
    stage.addChild(view);
    view->addChild(figure);
    figure->addChild(hand);
    figure->setX(200);
    figure->setY(100);
    figure->setScaleX(-1);
    hand->setX(10);
    hand->setRotation(90);
    // (16, -6) -> turned (6, 16) -> (16, 16) in the figure -> mirrored (-16, 16) -> (184, 116).
    expectNear(hand->localToAncestor({16, -6}, *view), {184, 116}, 1e-9);
    // The view still sits at the origin, so its frame and the stage's agree for now.
    expectNear(hand->localToGlobal({16, -6}), {184, 116}, 1e-9);
    view->setX(4); // shaken: the stage sees the hand elsewhere, the view's frame does not
    view->setY(-3);
    expectNear(hand->localToAncestor({16, -6}, *view), {184, 116}, 1e-9);
    // Just the view's own offset comes on top: 184 + 4 and 116 - 3.
    expectNear(hand->localToGlobal({16, -6}), {188, 113}, 1e-9);
    expectNear(hand->localToAncestor({16, -6}, *hand), {188, 113}, 1e-9); // not an ancestor: to the stage
}

TEST(Transform, DetachedTreeConvertsToItsRootsFrame) {
    auto root = std::make_shared<Sprite>();
    root->setX(5);
    auto leaf = std::make_shared<Shape>();
    leaf->setScaleY(3);
    root->addChild(leaf);
    // The scale gives (1, 3), and the root's x of 5 is added. The placement of the topmost object
    // counts even without a stage.
    expectNear(leaf->localToGlobal({1, 1}), {6, 3});
}

TEST(Transform, FrameScaledToNothingMapsToOrigin) {
    Stage stage;
    auto flat = std::make_shared<Sprite>();
    flat->setScaleX(0);
    stage.addChild(flat);
    // A scale of 0 puts all x values onto one, so the matrix has no inverse. The answer has to be
    // a plain (0, 0) rather than infinity or NaN, which would spread into later sums.
    const Point p = flat->globalToLocal({40, 40});
    EXPECT_EQ(p, (Point{0, 0}));
    EXPECT_FALSE(flat->hitTestPoint(40, 40, true));
}

TEST(Transform, RotationReadsBackNormalised) {
    // Angles read back above -180 and up to 180: 540 - 360 = 180, -725 + 720 = -5, and -180 itself
    // reads as 180.
    const struct {
        double set, read;
    } cases[] = {{45, 45}, {270, -90}, {-270, 90}, {180, 180}, {-180, 180}, {540, 180}, {-725, -5}};
    Shape s;
    for (auto c : cases) {
        s.setRotation(c.set);
        EXPECT_DOUBLE_EQ(s.rotation(), c.read) << "set " << c.set;
    }
}

TEST(Transform, NonFiniteValuesAreIgnored) {
    Shape s;
    // Values other than the defaults go in first, so that an ignored call can be told from one
    // that resets the property.
    s.setX(3);
    s.setScaleY(2);
    const double nan = std::numeric_limits<double>::quiet_NaN(),
                 inf = std::numeric_limits<double>::infinity();
    s.setX(nan);
    s.setScaleY(inf);
    s.setRotation(nan);
    // One bad entry rejects the whole matrix. Taking over the other five would set x to 0 and
    // scaleY to 1.
    s.setTransformMatrix(Matrix(nan, 0, 0, 1, 0, 0));
    EXPECT_EQ(s.x(), 3);
    EXPECT_EQ(s.scaleY(), 2);
    EXPECT_EQ(s.rotation(), 0);
    EXPECT_TRUE(s.transformMatrix().isFinite());
}

TEST(Transform, MatrixSetExactlyAndDecomposedIntoProperties) {
    const Matrix mirrored(-1, 0, 0, 1, 7, 8);
    Shape s;
    s.setTransformMatrix(mirrored);
    // Exact equality: the matrix is kept as given and not rebuilt from rounded properties.
    EXPECT_EQ(s.transformMatrix(), mirrored);
    // A flip along x equals a flip along y followed by half a turn: (x, y) -> (x, -y) -> (-x, y).
    // The decomposition keeps scaleX positive and puts the mirroring into scaleY, so scaleX does
    // not read -1 here.
    EXPECT_DOUBLE_EQ(s.rotation(), 180);
    EXPECT_DOUBLE_EQ(s.scaleX(), 1);
    EXPECT_DOUBLE_EQ(s.scaleY(), -1);

    // Rebuilt from the properties (by touching one), the placement is the same.
    Matrix m;
    m.createBox(2, 3, 0.7, 10, -4);
    s.setTransformMatrix(m);
    // The matrix already has 10 as its x offset, so this call changes no value and merely makes
    // the object build its matrix from the properties.
    s.setX(10);
    const Matrix back = s.transformMatrix();
    // The x offset is left out, having just been set directly; the other five entries had to
    // survive the way through angle and scales.
    for (auto [got, want] :
         {std::pair{back.a, m.a}, {back.b, m.b}, {back.c, m.c}, {back.d, m.d}, {back.ty, m.ty}})
        EXPECT_NEAR(got, want, 1e-12);
}

TEST(Transform, MatrixEditingAppliesAfterwards) {
    Matrix m;
    m.scale(2, 2);
    m.translate(5, 0);
    expectNear(m.transformPoint({1, 1}), {7, 2}); // scaled first, then moved
    Matrix r;
    r.rotate(std::acos(-1.0) / 2);
    // The turn applies to the result of all earlier steps: (7, 2) -> (-2, 7). Turning before the
    // move would give another point.
    m.concat(r); // then turned a quarter clockwise
    expectNear(m.transformPoint({1, 1}), {-2, 7}, 1e-12);
    // Inverts in place, so from here on m maps the turned point back to (1, 1).
    ASSERT_TRUE(m.invert());
    expectNear(m.transformPoint({-2, 7}), {1, 1}, 1e-12);
    Matrix singular(0, 0, 0, 0, 1, 1);
    EXPECT_FALSE(singular.invert());
    // A failed inversion leaves the matrix as it was, so a caller that gets false still holds
    // usable values.
    EXPECT_EQ(singular, Matrix(0, 0, 0, 0, 1, 1));

    Matrix g;
    g.createGradientBox(200, 100, 0, 10, 20);
    // The square from -819.2 to 819.2 is mapped onto a box 200 by 100 with its top left corner at
    // (10, 20). Along x the scale is 200 / 1638.4, so 819.2 becomes 100, measured from the box's
    // middle at 110.
    expectNear(g.transformPoint({-819.2, -819.2}), {10, 20}, 1e-9);
    expectNear(g.transformPoint({819.2, 819.2}), {210, 120}, 1e-9);
}
