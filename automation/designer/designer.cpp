// The designer library has no editor yet. A static library is built from at
// least one source file, and this one keeps the target building until the
// first editor joins it.
