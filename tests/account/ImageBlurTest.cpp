// The blur behind the user centre: its degenerate cases, its size and edges, the strength and the mask.
#include "account/centre/ImageBlur.h"

#include <QObject>
#include <QTest>

#include <gtest/gtest.h>

#include <limits>

namespace velmora {
namespace {

/// Left half black, right half white, opaque: a sharp edge in the middle.
QImage halves(QSize size = {40, 20}) {
    QImage image(size, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::black);
    for (int y = 0; y < size.height(); ++y) {
        for (int x = size.width() / 2; x < size.width(); ++x) {
            image.setPixel(x, y, qRgb(255, 255, 255));
        }
    }
    return image;
}

int redAt(const QImage &image, int x, int y) {
    return qRed(image.pixel(x, y));
}

TEST(ImageBlur, NothingToDoGivesThePictureAndNonsenseGivesNone) {
    const QImage source = halves();
    for (const BlurOptions &options : {BlurOptions{.radius = 0}, BlurOptions{.radius = -3},
                                       BlurOptions{.strength = 0}, BlurOptions{.strength = -1}}) {
        const auto result = blurred(source, options);
        ASSERT_TRUE(result);
        EXPECT_EQ(result->cacheKey(), source.cacheKey());
    }
    const double inf = std::numeric_limits<double>::infinity();
    EXPECT_FALSE(blurred(source, {.radius = inf}));
    EXPECT_FALSE(blurred(source, {.strength = std::numeric_limits<double>::quiet_NaN()}));
    EXPECT_FALSE(blurred(QImage(), {}));
    EXPECT_FALSE(blurred(source, {.mask = QImage()}));
}

TEST(ImageBlur, KeepsTheSizeAndTheEdgesAndSoftensTheMiddle) {
    const QImage source = halves();
    const auto result = blurred(source, {.radius = 3});
    ASSERT_TRUE(result);
    EXPECT_EQ(result->size(), source.size());
    EXPECT_EQ(qAlpha(result->pixel(0, 0)), 255);
    EXPECT_EQ(qAlpha(result->pixel(39, 19)), 255);
    EXPECT_LT(redAt(*result, 2, 10), 10);
    EXPECT_GT(redAt(*result, 37, 10), 245);
    EXPECT_GT(redAt(*result, 19, 10), 60);
    EXPECT_LT(redAt(*result, 20, 10), 195);
    // Above full strength is full strength.
    EXPECT_EQ(*blurred(source, {.radius = 3, .strength = 2}), *result);
    // Half strength lies between the sharp and the blurred picture.
    const auto half = blurred(source, {.radius = 3, .strength = 0.5});
    EXPECT_NEAR(redAt(*half, 19, 10), (redAt(*result, 19, 10) + redAt(source, 19, 10)) / 2.0, 2);
}

TEST(ImageBlur, UnclampedAndUnkeptItGrowsAndFadesAtTheEdges) {
    QImage source(20, 20, QImage::Format_ARGB32_Premultiplied);
    source.fill(Qt::white);
    source.setDevicePixelRatio(2);
    const auto result = blurred(source, {.radius = 2, .clampToExtent = false, .keepSourceExtent = false});
    ASSERT_TRUE(result);
    // A deviation of 4 pixels at this density reaches 12 pixels each way.
    EXPECT_EQ(result->size(), QSize(44, 44));
    EXPECT_EQ(result->devicePixelRatio(), 2);
    EXPECT_LT(qAlpha(result->pixel(0, 0)), 10);
    EXPECT_LT(qAlpha(result->pixel(12, 22)), 200);
    EXPECT_GT(qAlpha(result->pixel(22, 22)), 235);
}

TEST(ImageBlur, TheMaskChoosesWhereTheBlurShows) {
    const QImage source = halves();
    QImage mask(2, 1, QImage::Format_RGB32);
    mask.setPixel(0, 0, qRgb(0, 0, 0));
    mask.setPixel(1, 0, qRgb(255, 255, 255));
    // Sharp where the mask is black (left), blurred where it is white (right).
    const auto result = blurred(source, {.radius = 3, .mask = mask});
    ASSERT_TRUE(result);
    const auto full = blurred(source, {.radius = 3});
    EXPECT_EQ(redAt(*result, 5, 10), 0);
    EXPECT_NEAR(redAt(*result, 30, 10), redAt(*full, 30, 10), 2);
}

TEST(ImageBlur, LaterRunsOffTheMainThreadAndAnswersOnIt) {
    QObject context;
    std::optional<std::optional<QImage>> answer;
    const QThread *answeredOn = nullptr;
    blurredLater(halves({400, 300}), {.radius = 20}, &context, [&](const std::optional<QImage> &result) {
        answer = result;
        answeredOn = QThread::currentThread();
    });
    EXPECT_FALSE(answer);
    ASSERT_TRUE(QTest::qWaitFor([&answer] { return answer.has_value(); }, 10000));
    ASSERT_TRUE(*answer);
    EXPECT_EQ((*answer)->size(), QSize(400, 300));
    EXPECT_EQ(answeredOn, QThread::currentThread());
}

} // namespace
} // namespace velmora
