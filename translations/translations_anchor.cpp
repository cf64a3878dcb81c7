// The library exists to carry the compiled translations as resources; it has no code of its own.
