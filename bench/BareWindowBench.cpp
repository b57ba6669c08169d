// The floor for the desktop benchmarks: a bare SDL window with an OpenGL ES 2 context that
// clears and draws one quad a frame at 60 frames a second, and nothing else. What it costs a
// machine (CPU per second, peak resident memory) is what any game window costs before the game
// does anything; BM_PlayLeftAlone and the other BM_Play cases are read against it.
// Runs where DesktopPlayBench runs (SDL's offscreen driver, or SDL_VIDEODRIVER=x11 under Xvfb).
#include <GLES2/gl2.h>
#include <SDL.h>
#include <benchmark/benchmark.h>

#include <chrono>
#include <cstdlib>
#include <thread>

#include "PeakResident.h"
#include "PlayMeasures.h"

namespace farm {
namespace {

GLuint Program() {
    const char* vertex = "attribute vec2 at; void main() { gl_Position = vec4(at, 0.0, 1.0); }";
    const char* fragment =
        "precision mediump float; void main() { gl_FragColor = vec4(1.0, 0.5, 0.2, 1.0); }";
    const auto shader = [](GLenum kind, const char* text) {
        const GLuint s = glCreateShader(kind);
        glShaderSource(s, 1, &text, nullptr);
        glCompileShader(s);
        return s;
    };
    const GLuint program = glCreateProgram();
    glAttachShader(program, shader(GL_VERTEX_SHADER, vertex));
    glAttachShader(program, shader(GL_FRAGMENT_SHADER, fragment));
    glBindAttribLocation(program, 0, "at");
    glLinkProgram(program);
    return program;
}

void BM_PlayBareWindow(benchmark::State& state) {
    setenv("SDL_VIDEODRIVER", "offscreen", 0);
    const double playFor = PlaySeconds();
    for (auto _ : state) {
        ResetPeakResident();
        if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
            state.SkipWithError("no video");
            return;
        }
        SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
        SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 2);
        SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
        SDL_Window* window = SDL_CreateWindow("bare", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, 1280,
                                              800, SDL_WINDOW_OPENGL);
        SDL_GLContext context = window ? SDL_GL_CreateContext(window) : nullptr;
        if (!context) {
            state.SkipWithError("no OpenGL ES 2 window");
            if (window) SDL_DestroyWindow(window);
            SDL_QuitSubSystem(SDL_INIT_VIDEO);
            return;
        }
        SDL_GL_SetSwapInterval(1);
        const GLuint program = Program();
        const float quad[] = {-0.2f, -0.2f, 0.2f, -0.2f, -0.2f, 0.2f, 0.2f, 0.2f};
        using Clock = std::chrono::steady_clock;
        const auto frame = std::chrono::microseconds(16667);
        const auto start = Clock::now();
        const double cpuAtStart = ProcessCpuSeconds();
        long frames = 0;
        auto next = start;
        while (Clock::now() - start < std::chrono::duration<double>(playFor)) {
            SDL_Event event;
            while (SDL_PollEvent(&event)) {
            }
            glClearColor(0.75f, 0.9f, 1, 1);
            glClear(GL_COLOR_BUFFER_BIT);
            glUseProgram(program);
            glVertexAttribPointer(0, 2, GL_FLOAT, GL_FALSE, 0, quad);
            glEnableVertexAttribArray(0);
            glDrawArrays(GL_TRIANGLE_STRIP, 0, 4);
            SDL_GL_SwapWindow(window);
            ++frames;
            next += frame;  // 60 frames a second where the swap does not wait for the display
            std::this_thread::sleep_until(next);
        }
        const double wall = std::chrono::duration<double>(Clock::now() - start).count();
        state.SetIterationTime(wall);
        state.counters["cpu_per_s"] = (ProcessCpuSeconds() - cpuAtStart) / wall;
        state.counters["frames_per_s"] = frames / wall;
        state.counters["peak_resident_MB"] = PeakResidentMb();
        SDL_GL_DeleteContext(context);
        SDL_DestroyWindow(window);
        SDL_QuitSubSystem(SDL_INIT_VIDEO);
    }
}
BENCHMARK(BM_PlayBareWindow)->UseManualTime()->Unit(benchmark::kSecond)->Iterations(1);

}  // namespace
}  // namespace farm
