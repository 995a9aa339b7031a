/** The text of a failure: our own errors carry a message, the host's arrive as plain text. */
export const errorText = (error: unknown) => (error instanceof Error ? error.message : String(error));
