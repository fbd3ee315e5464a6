// Placeholder so the library has a source until its first operation lands.
namespace qtx {
}
