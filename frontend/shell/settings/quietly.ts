/**
 * Runs a tag or group edit whose failure the page does not show: the store keeps the previous values (a name that
 * another tag or group bears, a failed write) and the field keeps what was typed until the row is drawn again.
 */
export const quietly = (edit: Promise<unknown>) =>
  void edit.catch((failure: unknown) => console.error('tag edit not stored', failure));

/** The web view's own yes/no question before a deletion. */
export const confirmed = (question: string) => window.confirm(question);
