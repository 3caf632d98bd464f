# (tests come next)
