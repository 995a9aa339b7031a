// A file's bytes as text, the way the host's text read gives it: the byte-order mark is kept and bad bytes become
// U+FFFD. Decoding bytes in the page is cheaper than a text reply: a reply of many megabytes is one JSON parse that
// holds the page for seconds, bytes are not.
const utf8 = new TextDecoder('utf-8', { ignoreBOM: true });

export const fileText = (bytes: Uint8Array): string => utf8.decode(bytes);
