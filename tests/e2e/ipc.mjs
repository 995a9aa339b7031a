// Raw host calls from the page of a running session, through the injected transport.

// Resolves with `{ value }` or `{ error }`; a raw-bytes reply comes back as an array of numbers.
export function invoke(session, cmd, args = {}) {
  return session.executeAsync(`
    const [cmd, args, done] = arguments;
    window.__TAVLO_IPC__.invoke(cmd, args).then(
      (value) => done({ value: value instanceof Uint8Array ? [...value] : value }), (error) => done({ error }));`,
  [cmd, args]);
}

// The same with a raw-bytes body (`bytes`: an array of numbers); `args` travel in the Tavlo-Args header.
export function invokeBytes(session, cmd, bytes, args = {}) {
  return session.executeAsync(`
    const [cmd, bytes, args, done] = arguments;
    window.__TAVLO_IPC__.invoke(cmd, Uint8Array.from(bytes), args).then(
      (value) => done({ value }), (error) => done({ error }));`,
  [cmd, bytes, args]);
}

// The value of a call that must succeed; a refusal fails the test with the host's text.
export async function call(session, cmd, args = {}) {
  const outcome = await invoke(session, cmd, args);
  if ('error' in outcome) throw new Error(`${cmd}: ${JSON.stringify(outcome.error)}`);
  return outcome.value;
}
