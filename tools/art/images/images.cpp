/*
 * Draws white sprites whose alpha channel holds the picture, and saves them as PNG files. Each one
 * is described by a Paint, either shapes stacked by Layers or a short formula, which Write samples
 * once at the centre of each pixel. WriteImages does the panels first, then the controls, then the
 * icons of both lists. A failed save throws and ends the run, so files written before it stay in
 * the folder.
 */
#include "tools/art/images/images.h"

#include <algorithm>
#include <memory>
#include <stdexcept>

#include <SDL_image.h>
#include <glm/glm.hpp>

#include "tools/art/images/icons.h"

namespace art {
namespace {

using namespace flat;

constexpr int IconPixels = 128;
constexpr int PanelPixels = 96;

/// Opacity at a point, given the width of a pixel.
using Paint = std::function<float(Point, float pixel)>;

struct Layer {
    Shape shape;
    float opacity = 1;
};

// A later layer replaces the opacity beneath it instead of adding to it, so a faint layer on top
// thins out an opaque one.
Paint Layers(std::vector<Layer> layers) {
    return [layers = std::move(layers)](Point p, float pixel) {
        float opacity = 0;
        for (const Layer& layer : layers) {
            // Coverage falls from 1 to 0 across one pixel at the edge: a centre right on the edge
            // gets 0.5, and one a quarter of a pixel outside gets 0.25.
            opacity = glm::mix(opacity, layer.opacity, std::clamp(0.5f - layer.shape.distance(p) / pixel, 0.0f, 1.0f));
        }
        return opacity;
    };
}

Paint Solid(Shape shape) {
    return Layers({{std::move(shape)}});
}

/// The picture's width spans the shapes' whole range.
void Write(const std::filesystem::path& file, glm::ivec2 size, const Paint& paint) {
    // Both axes share this scale, so a tall picture reaches past HalfSpan vertically: 128 by 208
    // shows 1.625 times HalfSpan above and below the centre.
    const float pixel = 2 * HalfSpan / float(size.x);
    std::vector<glm::u8vec4> pixels;
    for (int y = 0; y < size.y; ++y) {
        for (int x = 0; x < size.x; ++x) {
            const Point fromCenter = Point(x, y) + 0.5f - Point(size) / 2.0f;
            // Rows run down while shapes have y up, hence the negative scale. Clear pixels stay
            // white too, so that filtering a sprite blends no dark fringe into its edges.
            pixels.emplace_back(255, 255, 255, 255 * paint(fromCenter * Point(pixel, -pixel), pixel) + 0.5f);
        }
    }
    // The surface borrows the pixels without copying them, so the vector must outlive it and keep
    // its size.
    const std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)> surface(
        SDL_CreateRGBSurfaceWithFormatFrom(pixels.data(), size.x, size.y, 32, 4 * size.x, SDL_PIXELFORMAT_RGBA32),
        SDL_FreeSurface);
    if (!surface || IMG_SavePNG(surface.get(), file.c_str()) != 0)
        throw std::runtime_error("Cannot write " + file.string());
}

/// Pictures for slicing, whose quarters become the corners of a rect.
void WritePanels(const std::filesystem::path& folder) {
    // The corner radius stops 0.5 short of HalfSpan, which leaves a straight run one unit long in
    // the middle of each side.
    const Shape panel = Box({}, Point(HalfSpan), HalfSpan - 0.5f);
    const glm::ivec2 size(PanelPixels);
    Write(folder / "panel.png", size, Solid(panel));
    Write(folder / "outline.png", size, Solid(panel - panel.Grown(-1.5f)));
    Write(folder / "shadow.png", size,
          [](Point p, float) { return 1 - glm::smoothstep(0.5f, HalfSpan, glm::length(p)); });
}

Paint Pedal(Point halfSize, int ribs) {
    const Shape plate = Box({}, halfSize, 3.5f);
    // The inner layer lowers the opacity to 0.3 and leaves a full-strength rim 0.7 wide.
    std::vector<Layer> layers = {{plate}, {plate.Grown(-0.7f), 0.3f}};
    for (int i = 0; i < ribs; ++i) {
        // Centres the ribs on the plate: three lie at -4.4, 0 and 4.4, and seven run from -13.2 to
        // 13.2.
        const float y = (float(i) - float(ribs - 1) / 2) * 4.4f;
        layers.push_back({Stroke({{4.5f - halfSize.x, y}, {halfSize.x - 4.5f, y}}, 1.6f)});
    }
    return Layers(std::move(layers));
}

Paint SteeringWheel() {
    const Shape rim = Disc({}, 10.5f).Outline(2.6f);
    const Shape spokes = Polygon({{-9.6f, 0.9f},
                                  {0, 2},
                                  {9.6f, 0.9f},
                                  {9.6f, -0.5f},
                                  {3.2f, -2},
                                  {1, -9.6f},
                                  {-1, -9.6f},
                                  {-3.2f, -2},
                                  {-9.6f, -0.5f}},
                                 0.5f);
    // The spokes reach under the rim, so the rim must come after them to hide their ends. The last
    // layer thins a short mark at the top of the rim.
    return Layers({{spokes, 0.7f}, {rim}, {Disc({0, -0.6f}, 1.7f)}, {rim & Box({0, 10}, {0.5f, 3}, 0), 0.35f}});
}

/// The scale runs clockwise over 240 degrees, from lower left to lower right, in eight steps.
Paint GaugeDial() {
    std::vector<Layer> layers = {{Arc({}, 11.5f, -30, 210, 0.35f), 0.8f}};
    for (int i = 0; i <= 32; ++i) {
        // 240 degrees over 32 gaps is 7.5 each. Every fourth tick is major, which gives nine of
        // them, 30 degrees apart.
        const float degrees = 210 - 7.5f * float(i);
        const bool isMajor = i % 4 == 0;
        layers.push_back({Stroke({Polar(isMajor ? 9.1f : 10, degrees), Polar(10.7f, degrees)}, isMajor ? 0.42f : 0.2f),
                          isMajor ? 1 : 0.6f});
    }
    return Layers(std::move(layers));
}

void WriteControls(const std::filesystem::path& folder) {
    const Shape disc = Disc({}, 11.85f);
    const Shape pointers = Polygon({{0, 10.2f}, {1.1f, 9}, {-1.1f, 9}}, 0.2f).Around(4);
    const glm::ivec2 large(256);
    Write(folder / "circle.png", large, Solid(disc));
    Write(folder / "ring.png", large, Solid(disc - disc.Grown(-0.7f)));
    Write(folder / "stick_base.png", large, Layers({{disc, 0.9f}, {disc.Grown(-0.35f), 0.2f}, {pointers, 0.9f}}));
    Write(folder / "stick_knob.png", glm::ivec2(IconPixels), Layers({{disc}, {Disc({}, 8).Outline(0.7f), 0.6f}}));
    Write(folder / "steering_wheel.png", glm::ivec2(384), SteeringWheel());
    Write(folder / "pedal_throttle.png", {128, 208}, Pedal({11.8f, 19.3f}, 7));
    Write(folder / "pedal_brake.png", {160, 128}, Pedal({11.8f, 9.4f}, 3));
    Write(folder / "gauge_dial.png", large, GaugeDial());
    // It points up and turns about its middle, and is as long as the dial is wide.
    Write(folder / "gauge_needle.png", {16, 256}, Solid(Polygon({{0, 172}, {7, 92}, {-7, 92}}, 3)));
    // Opacity depends on the horizontal distance to a line that leans right as it rises, and
    // reaches zero 8 units to either side.
    Write(folder / "glow_sweep.png", glm::ivec2(64),
          [](Point p, float) { return 1 - glm::smoothstep(0.0f, 8.0f, std::abs(p.x - p.y / 3)); });
}

}

void WriteImages(const std::filesystem::path& folder) {
    WritePanels(folder);
    WriteControls(folder);
    // Creates just this last level, and an existing directory is no error.
    std::filesystem::create_directory(folder / "icons");
    for (const auto& group : {MenuIcons(), HudIcons()}) {
        for (const Icon& icon : group) {
            Write((folder / "icons" / icon.name).concat(".png"), glm::ivec2(IconPixels), Solid(icon.shape));
        }
    }
}

}
