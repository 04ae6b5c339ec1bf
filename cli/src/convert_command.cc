// qvyuv convert and qvyuv info.
#include <stdio.h>

#include "cli/src/commands.h"
#include "cli/src/error.h"
#include "cli/src/ordered_runner.h"
#include "cli/src/picture.h"
#include "cli/src/progress.h"
#include "cli/src/y4m.h"

namespace qv::cli {
namespace {

// The output format when --to is not given: what the output container holds of the input.
const Format& DefaultOutput(const Format& in, const std::string& container) {
  // A Y4M output keeps the input's format when Y4mChromaTag gives a tag for it; an empty tag falls
  // back to I420.
  if (container == "y4m") return *Y4mChromaTag(in) ? in : FormatByName("I420");
  // ABGR is R, G, B, A in memory and RAW is R, G, B, so alpha is kept only where the input format
  // has it.
  if (container == "png") return FormatByName(in.alpha ? "ABGR" : "RAW");
  if (container == "ppm") return FormatByName("RAW");
  return in;
}

// One frame on its way through RunOrdered: the read callback sets index and in, Worker::Run fills
// out, and the write callback hands out to the writer.
struct Slot {
  long long index = 0;
  std::vector<uint8_t> in, out;
};

// Each worker owns a converter, so scratch images are not shared between workers. The converter
// keeps a reference to the plan, which must therefore outlive the workers.
class Worker {
 public:
  Worker(const Plan& plan, const std::string& file) : converter_(plan), file_(file) {}
  void Run(Slot& s) {
    try {
      converter_.Run(s.in, &s.out);
    } catch (const Error& e) {
      throw FrameError(file_, s.index, e.what());
    }
  }

 private:
  FrameConverter converter_;
  std::string file_;
};

// Frames [start, start + count) of a reader, or to its end; throws when start is past it.
long long Available(Reader& r, const InputArgs& in, const std::string& file) {
  const long long total = r.info().frames;
  // A negative total means the count is unknown; SkipTo then finds a start past the end. Start 0
  // passes even for an empty input, which RunConvert reports later.
  if (total >= 0 && in.start > 0 && in.start >= total) {
    throw Error(file + ": --start " + std::to_string(in.start) + ": the input has only " +
                std::to_string(total) + " frames");
  }
  // With 100 frames, start 90 and a limit of 20, n is 10; a limit of 5 gives 5. An unknown total
  // gives the limit itself, or -1 without one.
  long long n = total >= 0 ? total - in.start : -1;
  if (in.frames >= 0 && (n < 0 || in.frames < n)) n = in.frames;
  return n;
}

void SkipTo(Reader& r, const InputArgs& in, const std::string& file) {
  for (long long i = 0; i < in.start; ++i) {
    // A failed skip at i means that i frames came before it, so i is the input's length.
    if (!r.Skip(i)) {
      throw Error(file + ": --start " + std::to_string(in.start) + ": the input has only " +
                  std::to_string(i) + " frames");
    }
  }
}

std::string RatioText(const Ratio& r) {
  return std::to_string(r.num) + ":" + std::to_string(r.den);
}

}  // namespace

int RunConvert(const Args& args) {
  const ConvertArgs& a = args.convert;
  const Steps steps = ParseSteps(a);
  auto reader = OpenReader(a.in, ParseHints(a.input));
  const StreamInfo& in = reader->info();
  const std::string container = ContainerOf(a.out);
  const Format& out_format = steps.to != nullptr ? *steps.to : DefaultOutput(*in.format, container);
  const Plan plan = MakePlan(in, out_format, steps, a.in);
  const long long count = Available(*reader, a.input, a.in);
  // An unknown count (-1) passes this check.
  if (container != "y4m" && container != "raw" && !IsNumberedName(a.out) && count > 1) {
    throw Error(a.out + ": holds one picture but " + std::to_string(count) +
                " frames would be written; name a numbered series (out_%04d." + container +
                ") or give --frames 1");
  }

  StreamInfo out = in;
  out.container = container;
  out.width = plan.out_w;
  out.height = plan.out_h;
  out.format = &out_format;
  out.frame_bytes = plan.out_bytes;
  // A quarter turn swaps the sides of each pixel: 4:3 becomes 3:4.
  if (plan.rotate == 90 || plan.rotate == 270) out.aspect = {in.aspect.den, in.aspect.num};
  if (&out_format != in.format) {
    // A chroma siting comment describes the input's layout only.
    const size_t at = out.y4m_comments.find(" XYSCSS=");
    if (at != std::string::npos) {
      // Searching from at + 1 steps over the word's own leading space, so " XYSCSS=A XB" becomes "
      // XB"; a last word is erased to the end.
      const size_t end = out.y4m_comments.find(' ', at + 1);
      out.y4m_comments.erase(at, end == std::string::npos ? std::string::npos : end - at);
    }
  }
  auto writer = OpenWriter(a.out, out);

  SkipTo(*reader, a.input, a.in);
  std::vector<Worker> workers;
  const int threads = ThreadCount(args.threads);
  workers.reserve(threads);
  for (int t = 0; t < threads; ++t) workers.emplace_back(plan, a.in);
  Progress progress("convert", count, args.quiet);
  const long long done = RunOrdered<Slot, Worker>(
      workers,
      [&](Slot& s, long long i) {
        // Read to the end of the input, so that a damaged last frame is reported.
        if (a.input.frames >= 0 && i >= a.input.frames) return false;
        // The index counts from the start of the input, not from --start, so error messages name
        // the input's own frame number.
        s.index = a.input.start + i;
        return reader->Read(s.index, &s.in);
      },
      [&](Slot& s, long long i) {
        writer->Write(s.out);
        progress.Update(i + 1);
      });
  if (done == 0) throw Error(a.in + ": no frames to convert");
  // Reached only when no step has thrown and at least one frame is done.
  writer->Commit();
  progress.Finish(done);
  return 0;
}

int RunInfo(const Args& args) {
  const InfoArgs& a = args.info;
  auto reader = OpenReader(a.file, ParseHints(a.input));
  const StreamInfo& in = reader->info();
  printf("file:        %s\n", a.file.c_str());
  printf("container:   %s\n", in.container.c_str());
  printf("size:        %dx%d\n", in.width, in.height);
  printf("format:      %s (%s)%s%s\n", in.format->name, in.format->what,
         in.chroma_tag.empty() || in.container != "y4m" ? "" : ", Y4M C",
         in.container != "y4m" ? "" : in.chroma_tag.c_str());
  printf("frame bytes: %llu\n", static_cast<unsigned long long>(in.frame_bytes));
  printf("frames:      %lld\n", in.frames);
  // The cast makes this a floating-point division: 30000:1001 prints as 29.970.
  printf("frame rate:  %s (%.3f fps)\n", RatioText(in.rate).c_str(),
         static_cast<double>(in.rate.num) / in.rate.den);
  // The temporary string behind c_str() lives until the printf call ends.
  printf("aspect:      %s\n", in.aspect.num > 0 ? RatioText(in.aspect).c_str() : "unknown");
  if (in.container == "y4m") printf("interlacing: %c\n", in.interlace);
  return 0;
}

}  // namespace qv::cli
