#include <limits>

#include "host/instruments/ZORBoxView.h"
#include "host/instruments/ZORLEDView.h"
#include "host/instruments/ZORMapView.h"
#include "host/instruments/ZORWebView.h"
#include "tests/host/instruments/InstrumentSupport.h"

namespace zor {
namespace {

using test::drawn;

TEST(Box, DrawsItsBorderInside) {
    ZORBoxView box({30, 30, 100, 60});
    box.setFillColor(Color::rgb(0x101010));
    box.setBorderColor(Color::rgb(0x202020));
    box.setBorderWidth(4);
    box.setCornerRadius(10);
    const auto operations = drawn(box).operations();
    ASSERT_EQ(operations.size(), 2u);
    EXPECT_EQ(operations[0].path.bounds(), (Rect{0, 0, 100, 60}));
    EXPECT_EQ(operations[0].color, Color::rgb(0x101010));
    EXPECT_EQ(operations[1].path.bounds(), (Rect{2, 2, 96, 56}));
    EXPECT_EQ(operations[1].stroke.width, 4);
    EXPECT_EQ(operations[1].stroke.color, Color::rgb(0x202020));
}

TEST(Box, NoBorderAndNoFillDrawNothing) {
    ZORBoxView box({0, 0, 100, 60});
    box.setBorderWidth(0);
    EXPECT_EQ(drawn(box).operations().size(), 1u);
    box.setFillColor(Color::clear());
    EXPECT_TRUE(drawn(box).operations().empty());
}

TEST(Box, KeepsItsSettings) {
    const auto original = std::make_shared<ZORBoxView>();
    original->setFillColor({1, 2, 3, 4});
    original->setBorderColor({5, 6, 7, 8});
    original->setBorderWidth(2.5);
    original->setCornerRadius(0);
    for (const auto& other : {test::roundTrip(original), std::dynamic_pointer_cast<ZORBoxView>(original->copy())}) {
        ASSERT_TRUE(other);
        EXPECT_EQ(other->fillColor(), (Color{1, 2, 3, 4}));
        EXPECT_EQ(other->borderColor(), (Color{5, 6, 7, 8}));
        EXPECT_EQ(other->borderWidth(), 2.5);
        EXPECT_EQ(other->cornerRadius(), 0);
    }
}

TEST(LED, IsGreyWithoutAValueAndGreenWithOne) {
    ZORLEDView led;
    EXPECT_EQ(led.lightColor(), Color::rgb(0xc7c7cc));
    const auto property = test::temperature(21.5);
    led.setProperty(property);
    EXPECT_EQ(led.lightColor(), Color::rgb(0x30b155));
    property->setValue({}, 2000);
    EXPECT_EQ(led.lightColor(), Color::rgb(0xc7c7cc));
}

TEST(LED, TakesTheColourThatTheValueHasReached) {
    const auto led = std::make_shared<ZORLEDView>();
    led->setThresholds({{30, Color::rgb(0xff0000)}, {20, Color::rgb(0xffbf00)}});
    const auto property = test::temperature(19);
    led->setProperty(property);
    EXPECT_EQ(led->lightColor(), Color::rgb(0x30b155));
    property->setValue(20, 2000);
    EXPECT_EQ(led->lightColor(), Color::rgb(0xffbf00));
    property->setUnit(*unitWithShortName("°F"));
    EXPECT_EQ(led->lightColor(), Color::rgb(0xff0000));
    const auto read = test::roundTrip(led);
    ASSERT_TRUE(read);
    EXPECT_EQ(read->thresholds(), (Thresholds{{20, Color::rgb(0xffbf00)}, {30, Color::rgb(0xff0000)}}));
}

TEST(LED, IsRoundInAFrameThatIsNoSquare) {
    ZORLEDView led({0, 0, 100, 40});
    const auto operations = drawn(led).operations();
    ASSERT_FALSE(operations.empty());
    EXPECT_EQ(operations[0].path.bounds(), (Rect{30, 0, 40, 40}));
}

TEST(WebView, FindsTheHostOfAnAddress) {
    EXPECT_EQ(hostOfURL("https://example.org/path?q=1#top"), "example.org");
    EXPECT_EQ(hostOfURL("https://user:secret@example.org:8080/"), "example.org");
    EXPECT_EQ(hostOfURL("example.org/path@x"), "example.org");
    EXPECT_EQ(hostOfURL("http://[2001:db8::1]:80/"), "[2001:db8::1]");
    EXPECT_EQ(hostOfURL("http://[2001:db8"), "[2001:db8");
    EXPECT_EQ(hostOfURL("https://"), "");
    EXPECT_EQ(hostOfURL(""), "");
}

TEST(WebView, ShowsTheHostOrThatThereIsNone) {
    FakeToolkit::install();
    const auto view = std::make_shared<ZORWebView>(Rect{0, 0, 240, 240});
    EXPECT_EQ(drawn(*view).operationsNamed("drawText").at(0).text, "No Address");
    view->setURL("https://example.org/");
    EXPECT_EQ(drawn(*view).operationsNamed("drawText").at(0).text, "example.org");
    const auto read = test::roundTrip(view);
    ASSERT_TRUE(read);
    EXPECT_EQ(read->url(), "https://example.org/");
}

TEST(MapView, NamesItsPlace) {
    EXPECT_EQ(textOfCoordinates(47.3769, 8.5417), "47.377° N, 8.542° E");
    EXPECT_EQ(textOfCoordinates(-33.8688, -70.5), "33.869° S, 70.500° W");
    EXPECT_EQ(textOfCoordinates(0, 0), "0.000° N, 0.000° E");
    FakeToolkit::install();
    ZORMapView map({0, 0, 240, 240});
    map.setLatitude(47.3769);
    map.setLongitude(8.5417);
    EXPECT_EQ(drawn(map).operationsNamed("drawText").at(0).text, "47.377° N, 8.542° E");
}

TEST(MapView, AGridLineRunsThroughThePlaceWhereItsDegreesAreWhole) {
    FakeToolkit::install();
    ZORMapView map({0, 0, 240, 200});
    map.setLatitude(0);
    map.setLongitude(8);
    map.setZoom(8);
    // 182.04 points a degree: half degrees are 91.02 points apart.
    const auto segments = drawn(map).operationsNamed("strokePath").at(0).segments();
    ASSERT_EQ(segments.size(), 6u);
    const std::vector<double> verticals{120 - 8192.0 / 90, 120, 120 + 8192.0 / 90};
    for (std::size_t i = 0; i < 3; ++i) {
        EXPECT_NEAR(segments[i][0], verticals[i], 1e-9);
        EXPECT_EQ(segments[i][1], 0);
        EXPECT_EQ(segments[i][3], 200);
    }
    EXPECT_NEAR(segments[4][1], 100, 1e-9);
}

TEST(MapView, AnyPlaceAndZoomHaveAGridThatEnds) {
    FakeToolkit::install();
    constexpr double infinity = std::numeric_limits<double>::infinity();
    ZORMapView map({0, 0, 2000, 2000});
    for (const double latitude : {-90.0, 89.999, 1e300, std::numeric_limits<double>::quiet_NaN()}) {
        for (const double zoom : {0.0, 20.0, -1e300, infinity}) {
            map.setLatitude(latitude);
            map.setLongitude(-180);
            map.setZoom(zoom);
            EXPECT_LT(drawn(map).operationsNamed("strokePath").at(0).segments().size(), 100u);
        }
    }
}

TEST(MapView, KeepsItsSettings) {
    const auto original = std::make_shared<ZORMapView>();
    original->setLatitude(-12.5);
    original->setLongitude(130.25);
    original->setZoom(11);
    const auto read = test::roundTrip(original);
    ASSERT_TRUE(read);
    EXPECT_EQ(read->latitude(), -12.5);
    EXPECT_EQ(read->longitude(), 130.25);
    EXPECT_EQ(read->zoom(), 11);
}

}  // namespace
}  // namespace zor
