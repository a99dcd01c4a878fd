// Keeps the writer library non-empty until its first writer lands.
namespace { int writer_placeholder_unused = 0; }
