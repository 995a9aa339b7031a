// Bytes of the speech engine's archive that the host build packs (checked against the built archive by the host tests).
export const ENGINE_SIZE = 1_991_460;
