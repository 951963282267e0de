/*
 * Draws the intro film on the processor and writes frames as an Ogg Theora video. Film::Render
 * works out a whole picture from the frame number alone, painting back to front through Canvas
 * into a float RGB buffer, so no frame depends on an earlier one. EncodeTheora asks its callback
 * for each frame in order, converts the buffer to YCbCr with halved colour planes and passes the
 * packets on to Ogg pages. Both rely on Film::kWidth and Film::kHeight for the buffer's layout.
 */
#include "intro_film.h"

#include <theora/theoraenc.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <memory>

namespace intro {
namespace {

// Channels run from 0 to 1 and are not multiplied by alpha, matching the frame buffer.
struct Rgb {
    float r, g, b;
};

constexpr Rgb kViolet{0x38 / 255.0f, 0x14 / 255.0f, 0x9A / 255.0f};
constexpr Rgb kCream{0xFF / 255.0f, 0xF7 / 255.0f, 0xEC / 255.0f};
constexpr Rgb kRose{0xFF / 255.0f, 0x7F / 255.0f, 0xA8 / 255.0f};
constexpr Rgb kGold{0xFF / 255.0f, 0xC7 / 255.0f, 0x45 / 255.0f};

// Every ease below clamps its time with this, so Render can pass moments before a movement starts
// or after it ends and gets the resting value.
double Clamp01(double t) { return std::clamp(t, 0.0, 1.0); }
double SmoothStep(double t) {
    t = Clamp01(t);
    return t * t * (3 - 2 * t);
}
double EaseOutCubic(double t) {
    t = Clamp01(t);
    return 1 - std::pow(1 - t, 3);
}
/// Springs past 1 and settles, as the game's windows do.
double EaseOutBack(double t) {
    t = Clamp01(t);
    // This constant sets the overshoot: the curve peaks at about 1.1 near t = 0.58 before it
    // returns to 1.
    constexpr double c = 1.70158;
    return 1 + (c + 1) * std::pow(t - 1, 3) + c * std::pow(t - 1, 2);
}
/// Falls and bounces twice.
double EaseOutBounce(double t) {
    t = Clamp01(t);
    // Because n is d squared, the first parabola reaches 1 exactly at t = 1/d. Each later arc
    // begins and ends at 1 and sinks to `top` at its centre, the first of them to 0.75. Changing
    // one number alone makes the curve jump.
    constexpr double n = 7.5625, d = 2.75;
    auto arc = [&](double centre, double top) { return n * (t - centre) * (t - centre) + top; };
    if (t < 1 / d) return n * t * t;
    if (t < 2 / d) return arc(1.5 / d, 0.75);
    if (t < 2.5 / d) return arc(2.25 / d, 0.9375);
    return arc(2.625 / d, 0.984375);
}

class Canvas {
public:
    // Sizes and blackens the buffer, so a vector reused from the last frame carries nothing over.
    // Canvas keeps only a reference, so the vector must outlive it.
    explicit Canvas(std::vector<float>& rgb) : _rgb(rgb) {
        _rgb.assign(static_cast<std::size_t>(Film::kWidth) * Film::kHeight * 3, 0.0f);
    }

    /// Draws `picture` with its centre at (cx, cy) and `width` pixels wide, at `opacity`.
    void Draw(const Picture& picture, double cx, double cy, double width, double opacity) {
        if (picture.width == 0 || opacity <= 0) return;
        const double scale = width / picture.width;
        const double height = picture.height * scale;
        // The box is clipped to the frame here because Blend does no bounds check; a picture
        // wholly outside gives an empty loop.
        const int x0 = std::max(0, static_cast<int>(std::floor(cx - width / 2)));
        const int x1 = std::min(Film::kWidth, static_cast<int>(std::ceil(cx + width / 2)));
        const int y0 = std::max(0, static_cast<int>(std::floor(cy - height / 2)));
        const int y1 = std::min(Film::kHeight, static_cast<int>(std::ceil(cy + height / 2)));
        for (int y = y0; y < y1; ++y) {
            for (int x = x0; x < x1; ++x) {
                // Maps the pixel's centre to texel coordinates, where whole numbers are texel
                // centres. At scale 2 with the left edge at 0, pixel 1 gives 1.5 / 2 - 0.5 = 0.25,
                // a quarter of the way from texel 0 to texel 1.
                const double u = (x + 0.5 - (cx - width / 2)) / scale - 0.5;
                const double v = (y + 0.5 - (cy - height / 2)) / scale - 0.5;
                float sample[4];
                Sample(picture, u, v, sample);
                Blend(x, y, {sample[0], sample[1], sample[2]}, static_cast<float>(sample[3] * opacity));
            }
        }
    }

    /// An anti-aliased disc with a ring.
    void Plate(double cx, double cy, double radius, Rgb fill, Rgb ring, double ringWidth, double opacity) {
        const int x0 = std::max(0, static_cast<int>(cx - radius - 2)),
                  x1 = std::min(Film::kWidth, static_cast<int>(cx + radius + 2));
        const int y0 = std::max(0, static_cast<int>(cy - radius - 2)),
                  y1 = std::min(Film::kHeight, static_cast<int>(cy + radius + 2));
        for (int y = y0; y < y1; ++y) {
            for (int x = x0; x < x1; ++x) {
                const double d = std::hypot(x + 0.5 - cx, y + 0.5 - cy);
                // Coverage falls from 1 to 0 across one pixel at the rim: for radius 10 it is 1 at
                // distance 9.5, 0.5 at 10 and 0 at 10.5. `inner` does the same at the ring's
                // inside edge and mixes ring into fill.
                const double outer = Clamp01(radius - d + 0.5);
                if (outer <= 0) continue;
                const double inner = Clamp01(radius - ringWidth - d + 0.5);
                const Rgb colour{static_cast<float>(ring.r + (fill.r - ring.r) * inner),
                                 static_cast<float>(ring.g + (fill.g - ring.g) * inner),
                                 static_cast<float>(ring.b + (fill.b - ring.b) * inner)};
                Blend(x, y, colour, static_cast<float>(outer * opacity));
            }
        }
    }

    /// A four-pointed twinkle.
    void Sparkle(double cx, double cy, double size, double opacity) {
        const int r = static_cast<int>(size) + 1;
        for (int y = static_cast<int>(cy) - r; y <= static_cast<int>(cy) + r; ++y) {
            for (int x = static_cast<int>(cx) - r; x <= static_cast<int>(cx) + r; ++x) {
                if (x < 0 || y < 0 || x >= Film::kWidth || y >= Film::kHeight) continue;
                const double dx = std::abs(x + 0.5 - cx) / size, dy = std::abs(y + 0.5 - cy) / size;
                // The outline is where the two roots add up to 1: the points reach `size` along
                // the axes, but on the diagonal only a quarter of it each way, which makes the
                // sides hollow. `size` must be above 0, since the offsets are divided by it.
                const double shape = std::sqrt(dx) + std::sqrt(dy);
                // Full strength holds up to a shape of 2/3, then fades to nothing at 1.
                const double a = Clamp01((1 - shape) * 3);
                if (a > 0) Blend(x, y, {1, 0.99f, 0.94f}, static_cast<float>(a * opacity));
            }
        }
    }

    // Moves the whole frame towards one colour: 0 leaves it as it is, 1 replaces it. It covers
    // only what is already painted, so the order of calls matters.
    void Wash(Rgb colour, double amount) {
        const auto a = static_cast<float>(Clamp01(amount));
        for (std::size_t i = 0; i < _rgb.size(); i += 3) {
            _rgb[i] += (colour.r - _rgb[i]) * a;
            _rgb[i + 1] += (colour.g - _rgb[i + 1]) * a;
            _rgb[i + 2] += (colour.b - _rgb[i + 2]) * a;
        }
    }

private:
    static void Sample(const Picture& p, double u, double v, float out[4]) {
        u = std::clamp(u, 0.0, p.width - 1.0);
        v = std::clamp(v, 0.0, p.height - 1.0);
        // Stops one short of the last column so that x + 1 still exists. With width 4 and u = 3, x
        // is 2 and fx is 1, which puts all the weight on column 3. A picture one pixel wide uses
        // column 0 twice.
        const int x = std::min(static_cast<int>(u), p.width - 2 < 0 ? 0 : p.width - 2);
        const int y = std::min(static_cast<int>(v), p.height - 2 < 0 ? 0 : p.height - 2);
        const double fx = u - x, fy = v - y;
        for (int c = 0; c < 4; ++c) out[c] = 0;
        const double weights[4] = {(1 - fx) * (1 - fy), fx * (1 - fy), (1 - fx) * fy, fx * fy};
        const int xs[4] = {x, std::min(x + 1, p.width - 1), x, std::min(x + 1, p.width - 1)};
        const int ys[4] = {y, y, std::min(y + 1, p.height - 1), std::min(y + 1, p.height - 1)};
        // Premultiplied while filtering, so transparent edges do not bleed dark.
        for (int k = 0; k < 4; ++k) {
            const std::uint8_t* px = &p.rgba[(static_cast<std::size_t>(ys[k]) * p.width + xs[k]) * 4];
            const double alpha = px[3] / 255.0;
            for (int c = 0; c < 3; ++c) out[c] += static_cast<float>(weights[k] * alpha * px[c] / 255.0);
            out[3] += static_cast<float>(weights[k] * alpha);
        }
        // Undoes the premultiplication, because Blend applies alpha itself. Where alpha is 0 the
        // colour stays black and has no effect.
        if (out[3] > 0)
            for (int c = 0; c < 3; ++c) out[c] /= out[3];
    }
    // Callers must pass a pixel inside the frame. An alpha from 0 to 1 keeps the channels within
    // the range of the colours mixed.
    void Blend(int x, int y, Rgb colour, float alpha) {
        float* px = &_rgb[(static_cast<std::size_t>(y) * Film::kWidth + x) * 3];
        px[0] += (colour.r - px[0]) * alpha;
        px[1] += (colour.g - px[1]) * alpha;
        px[2] += (colour.b - px[2]) * alpha;
    }

    std::vector<float>& _rgb;
};

}  // namespace

void Film::Render(int index, std::vector<float>& rgb) const {
    const double t = static_cast<double>(index) / kFramesPerSecond;
    Canvas canvas(rgb);
    constexpr double W = kWidth, H = kHeight;

    // The shop front: a slow pull back from the window to the whole street.
    const double zoom = 1.35 - 0.35 * EaseOutCubic(t / 6.5);
    // The zoom is centred on this height: the offset in the Draw call keeps the picture's point at
    // focusY in place on screen. At t = 0 the zoom is 1.35 and the centre lies at 0.5 H - 0.18 H *
    // 0.35 = 0.437 H; by 6.5 s both settle at 1 and 0.5 H.
    const double focusY = H * (0.68 - 0.18 * EaseOutCubic(t / 6.5));
    canvas.Draw(_cast.background, W / 2, H / 2 + (H / 2 - focusY) * (zoom - 1), W * zoom, 1);

    // The team, one after another, on plates across the sky.
    const double plateY = H * 0.27, radius = W * 0.115;
    for (std::size_t i = 0; i < _cast.portraits.size(); ++i) {
        // Portrait 1 starts at 3.05 s, is full size at 3.55 s and stands at half the width. The
        // spacing suits three: a fourth would be centred at 1.02 W, beyond the right edge.
        const double start = 2.6 + 0.45 * static_cast<double>(i);
        const double grow = EaseOutBack((t - start) / 0.5);
        // All portraits leave together, fading from 7.6 s and gone by 8.2 s.
        const double leave = 1 - SmoothStep((t - 7.6) / 0.6);
        if (grow <= 0 || leave <= 0) continue;
        const double x = W * (0.24 + 0.26 * static_cast<double>(i));
        const double bob = std::sin((t - start) * 2.4 + static_cast<double>(i)) * 3;
        canvas.Plate(x, plateY + bob, radius * grow, kCream, kRose, 4 * grow, leave);
        canvas.Draw(_cast.portraits[i], x, plateY + bob, radius * 2 * 0.92 * grow, leave);
    }

    // The logo falls into place and bounces.
    if (t >= 5.4) {
        // The centre goes from 0.12 H above the frame to 0.12 H below its top edge. It first
        // arrives at 5.8 s, rebounds to 0.06 H at 6.0 s and rests from 6.5 s.
        const double fall = EaseOutBounce((t - 5.4) / 1.1);
        const double y = -H * 0.12 + (H * 0.12 + H * 0.12) * fall;
        canvas.Draw(_cast.logo, W / 2, y, W * 0.78, 1);
    }

    // Twinkles over the sky, each on its own beat.
    const double sparkles[][3] = {{0.12, 0.12, 0.0}, {0.86, 0.2, 0.7}, {0.7, 0.06, 1.4},
                                  {0.2, 0.5, 2.1},   {0.9, 0.47, 2.8}, {0.5, 0.27, 3.5}};
    for (const auto& s : sparkles) {
        // The third number shifts the phase. A twinkle shows only in the positive half of its
        // wave, about 1.4 s out of every 2.9 s, and the beat drives both size and opacity.
        const double beat = std::sin(t * 2.2 + s[2] * 2.0);
        if (beat > 0) canvas.Sparkle(W * s[0], H * s[1], 9 * beat, beat * SmoothStep(t / 1.5));
    }

    // A warm glow on the logo's landing, then in from the dusk and out to the game's violet.
    if (t >= 6.1 && t < 6.9) canvas.Wash(kGold, 0.12 * (1 - (t - 6.1) / 0.8));
    // The violet washes come last so that they cover everything. Both run on every frame, but
    // their amount is 0 between 1.2 s and the last 0.9 s.
    canvas.Wash(kViolet, 1 - SmoothStep(t / 1.2));
    canvas.Wash(kViolet, SmoothStep((t - (kSeconds - 0.9)) / 0.9));
}

bool EncodeTheora(const std::string& path, int frames, int fps,
                  const std::function<void(int, std::vector<float>&)>& render, std::string& error) {
    th_info info;
    th_info_init(&info);
    // Theora needs frame sides that are multiples of 16, and the picture fills the whole frame
    // here, so Film's size must keep to that.
    info.frame_width = info.pic_width = Film::kWidth;
    info.frame_height = info.pic_height = Film::kHeight;
    info.pic_x = info.pic_y = 0;
    info.colorspace = TH_CS_UNSPECIFIED;
    info.pixel_fmt = TH_PF_420;
    // A zero bitrate selects constant quality, on a scale from 0 to 63.
    info.target_bitrate = 0;
    info.quality = 40;
    info.fps_numerator = static_cast<ogg_uint32_t>(fps);
    info.fps_denominator = 1;
    info.aspect_numerator = info.aspect_denominator = 1;
    // Six bits of the granule position count frames since the last key frame, which limits the gap
    // between key frames to 64.
    info.keyframe_granule_shift = 6;
    std::unique_ptr<th_enc_ctx, decltype(&th_encode_free)> encoder(th_encode_alloc(&info), th_encode_free);
    th_info_clear(&info);
    if (!encoder) {
        error = "the Theora encoder refused the settings";
        return false;
    }
    std::unique_ptr<FILE, decltype(&std::fclose)> file(std::fopen(path.c_str(), "wb"), std::fclose);
    if (!file) {
        error = "cannot write " + path;
        return false;
    }
    ogg_stream_state stream;
    ogg_stream_init(&stream, 0x7e10);
    ogg_page page;
    auto writePages = [&](bool flush) {
        // Pageout gives a page only once enough data has gathered, while flush forces out whatever
        // is left. The page points into the stream's own memory, so it is written before the next
        // call.
        while (flush ? ogg_stream_flush(&stream, &page) : ogg_stream_pageout(&stream, &page)) {
            std::fwrite(page.header, 1, static_cast<std::size_t>(page.header_len), file.get());
            std::fwrite(page.body, 1, static_cast<std::size_t>(page.body_len), file.get());
        }
    };

    th_comment comment;
    th_comment_init(&comment);
    ogg_packet packet;
    // The identification header goes on a page of its own, the other headers after it.
    bool first = true;
    while (th_encode_flushheader(encoder.get(), &comment, &packet) > 0) {
        ogg_stream_packetin(&stream, &packet);
        if (first) writePages(true);
        first = false;
    }
    // Ends the header pages here, so that the first frame's data begins on a fresh page as the Ogg
    // mapping of Theora requires.
    writePages(true);
    th_comment_clear(&comment);

    constexpr int W = Film::kWidth, H = Film::kHeight;
    std::vector<unsigned char> luma(static_cast<std::size_t>(W) * H),
        cb(static_cast<std::size_t>(W / 2) * (H / 2)), cr(cb.size());
    std::vector<float> rgb;
    for (int index = 0; index < frames; ++index) {
        // The callback must leave W * H * 3 floats in the buffer, as Canvas does, since `channel`
        // reads without checking.
        render(index, rgb);
        auto channel = [&](int x, int y, int c) {
            return rgb[(static_cast<std::size_t>(y) * W + x) * 3 + c] * 255.0f;
        };
        auto byte = [](float v) { return static_cast<unsigned char>(std::clamp(std::lround(v), 0L, 255L)); };
        // Luma uses the video range: black gives 16 and white about 235.
        for (int y = 0; y < H; ++y)
            for (int x = 0; x < W; ++x)
                luma[static_cast<std::size_t>(y) * W + x] = byte(
                    16 + 0.257f * channel(x, y, 0) + 0.504f * channel(x, y, 1) + 0.098f * channel(x, y, 2));
        for (int y = 0; y < H / 2; ++y) {
            for (int x = 0; x < W / 2; ++x) {
                float r = 0, g = 0, b = 0;
                // Averages a 2x2 block for each colour sample, with the low bit of k as the column
                // and the high bit as the row. In both sums below the weights cancel for grey,
                // which gives 128.
                for (int k = 0; k < 4; ++k) {
                    r += channel(2 * x + (k & 1), 2 * y + (k >> 1), 0) / 4;
                    g += channel(2 * x + (k & 1), 2 * y + (k >> 1), 1) / 4;
                    b += channel(2 * x + (k & 1), 2 * y + (k >> 1), 2) / 4;
                }
                cb[static_cast<std::size_t>(y) * (W / 2) + x] =
                    byte(128 - 0.148f * r - 0.291f * g + 0.439f * b);
                cr[static_cast<std::size_t>(y) * (W / 2) + x] =
                    byte(128 + 0.439f * r - 0.368f * g - 0.071f * b);
            }
        }
        th_ycbcr_buffer planes;
        planes[0] = {W, H, W, luma.data()};
        planes[1] = {W / 2, H / 2, W / 2, cb.data()};
        planes[2] = {W / 2, H / 2, W / 2, cr.data()};
        if (th_encode_ycbcr_in(encoder.get(), planes) != 0) {
            error = "the encoder refused frame " + std::to_string(index);
            // The stream has no owning pointer, so it is cleared by hand on this exit; the encoder
            // and the file release themselves.
            ogg_stream_clear(&stream);
            return false;
        }
        // Takes every packet of this frame before the next goes in. The flag on the last frame
        // marks the end of the stream.
        while (th_encode_packetout(encoder.get(), index == frames - 1, &packet) > 0)
            ogg_stream_packetin(&stream, &packet);
        writePages(false);
    }
    writePages(true);
    ogg_stream_clear(&stream);
    if (std::ferror(file.get())) {
        error = "writing " + path + " failed";
        return false;
    }
    return true;
}

}  // namespace intro
