// The two host commands that start-up and the shell call.
export { launchMode as fetchLaunchMode, openUrl } from '../host/commands';
