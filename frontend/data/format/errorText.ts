/** The text of a failure: our own errors carry a message, the host's arrive as plain text. */
export const errorText = (error: unknown) => (error instanceof Error ? error.message : String(error));

/** Our own failures read "Error: …"; the host's arrive as its text and are shown unchanged. */
export const failureText = (error: unknown): string =>
  error instanceof Error ? `Error: ${error.message}` : String(error);
